/*
 * Runs one bag spot from its appearance to its collection. Start shows either the bag mesh or the
 * sweets, depending on the mode. A tap posts the find and the animation request; then the bag is
 * switched off, or in endless mode hidden by Cooldown until it may return.
 */
#include "game/round/MoneyBag.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Localization.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"
#include "game/round/MoneyBagsManager.h"
#include "game/round/PlayerManager.h"

namespace game {
namespace {

void CollectRenderers(engine::GameObject& object, const engine::GameObject* skip,
                      std::vector<engine::Ref<engine::MeshRenderer>>& out) {
    // Returning before the children are visited leaves out the whole skipped subtree, so the
    // sweets never end up among the renderers that SetMeshShown switches.
    if (&object == skip)
        return;
    for (engine::MeshRenderer* renderer : object.GetComponents<engine::MeshRenderer>())
        out.emplace_back(renderer);
    for (engine::GameObject* child : object.children())
        CollectRenderers(*child, skip, out);
}

}  // namespace

void MoneyBag::Awake() {
    if (!treats)
        treats = gameObject().FindChild("treats");
    if (meshRenderers.empty())
        CollectRenderers(gameObject(), treats.Get(), meshRenderers);
}

void MoneyBag::Start() {
    if (GameState::mode == Mode::HALLOWEEN) {
        SetMeshShown(false);
        if (engine::GameObject* sweets = treats.Get())
            sweets->SetActive(true);
        // The collider lookup below is not needed here: only Cooldown uses that reference, and it
        // runs in endless mode alone.
        return;
    }
    SetMeshShown(true);
    if (engine::GameObject* sweets = treats.Get())
        sweets->SetActive(false);
    if (!bagCollider)
        bagCollider = gameObject().GetComponent<engine::Collider>();
}

void MoneyBag::Clicked() {
    // Comes first so that each of the exits below has already ended the interaction.
    InteractionEnd();
    if (MoneyBagsManager::Instance().canEscape) {
        Messenger::post(Messages::FEEDBACK_LABEL, engine::Tr("YouHaveEnough"));
        return;
    }
    if (isCooldownActive)
        return;
    Messenger::post(Messages::MONEY_BAG_FOUND);
    // Sent while the bag is still in place, before it is hidden or switched off, as the animation
    // starts from the item.
    Messenger::post(Messages::START_COLLECTIBLE_ANIMATION, static_cast<Interactable*>(this));
    if (GameState::mode == Mode::ENDLESS)
        StartRoutine(Cooldown());
    else
        gameObject().SetActive(false);
}

// The bag waits while the player is on its floor, so it never reappears in plain sight.
engine::Routine MoneyBag::Cooldown() {
    SetMeshShown(false);
    if (engine::Collider* collider = bagCollider.Get())
        collider->SetEnabled(false);
    if (engine::MeshRenderer* glow = potionEffectRenderer.Get())
        glow->SetEnabled(false);
    // Until this is cleared, Clicked returns without counting the bag a second time.
    isCooldownActive = true;
    FloorManager& floors = FloorManager::Instance();
    while (true) {
        engine::GameObject* heart = PlayerManager::Instance().Heart();
        // A missing heart counts as being on another floor, so the bag comes back at once.
        const bool sameFloor = heart && floors.GetFloor(heart->transform().position()) ==
                                            floors.GetFloor(transform().position());
        if (!sameFloor)
            break;
        // The floor is checked before the first wait and then every 60 s. A player who leaves 10 s
        // after a check sees the bag return about 50 s later, and a visit that falls between two
        // checks goes unnoticed.
        co_await Bibloteka::Utils::GetDelay(kEndlessCheckInterval);
    }
    SetMeshShown(true);
    if (engine::MeshRenderer* glow = potionEffectRenderer.Get())
        glow->SetEnabled(true);
    if (engine::Collider* collider = bagCollider.Get())
        collider->SetEnabled(true);
    isCooldownActive = false;
}

void MoneyBag::SetMeshShown(bool shown) {
    for (const auto& renderer : meshRenderers) {
        if (engine::MeshRenderer* alive = renderer.Get())
            alive->SetEnabled(shown);
    }
}

}  // namespace game
