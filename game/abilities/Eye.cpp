/*
 * Handles a tap on an eye: it announces the find and the collect animation, then removes the eye
 * or, in endless mode, hides it until Respawn brings it back. The shown flag, the renderers and
 * the tap collider change together in SetShown.
 */
#include "game/abilities/Eye.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"
#include "game/round/PlayerManager.h"

namespace game {
namespace {

// Walks the object and its descendants depth first, adding to the same list, so nested parts are
// hidden along with the rest.
void CollectRenderers(engine::GameObject& object,
                      std::vector<engine::Ref<engine::MeshRenderer>>& out) {
    for (engine::MeshRenderer* renderer : object.GetComponents<engine::MeshRenderer>())
        out.emplace_back(renderer);
    for (engine::GameObject* child : object.children())
        CollectRenderers(*child, out);
}

}  // namespace

void Eye::Awake() {
    if (meshRenderers.empty())
        CollectRenderers(gameObject(), meshRenderers);
    if (!eyeCollider)
        eyeCollider = gameObject().GetComponent<engine::Collider>();
}

void Eye::Clicked() {
    // A freezer passes its taps on even while the eye inside waits to come back.
    if (!isShown_) {
        InteractionEnd();
        return;
    }
    Messenger::post(Messages::EYE_FOUND);
    Messenger::post(Messages::START_COLLECTIBLE_ANIMATION, static_cast<Interactable*>(this));
    // Endless mode keeps the object active and hides only its parts, because Respawn runs on this
    // component.
    if (GameState::mode == Mode::ENDLESS)
        StartRoutine(Respawn());
    else
        gameObject().SetActive(false);
    InteractionEnd();
}

// The eye waits first, then only comes back while the player is elsewhere, so it never
// reappears in plain sight.
engine::Routine Eye::Respawn() {
    // While the eye is hidden, Clicked takes its early exit, so a waiting eye cannot be counted
    // twice.
    SetShown(false);
    FloorManager& floors = FloorManager::Instance();
    while (true) {
        co_await Bibloteka::Utils::GetDelay(kEndlessRespawnWait);
        engine::GameObject* heart = PlayerManager::Instance().Heart();
        // A missing heart counts as elsewhere. A player still on this floor at 60 s puts the next
        // check at 120 s.
        const bool sameFloor = heart && floors.GetFloor(heart->transform().position()) ==
                                            floors.GetFloor(transform().position());
        if (!sameFloor)
            break;
    }
    SetShown(true);
}

void Eye::SetShown(bool shown) {
    isShown_ = shown;
    for (const auto& renderer : meshRenderers) {
        if (engine::MeshRenderer* alive = renderer.Get())
            alive->SetEnabled(shown);
    }
    if (engine::Collider* collider = eyeCollider.Get())
        collider->SetEnabled(shown);
}

}  // namespace game
