/*
 * Handles one drink: Clicked posts POTION_CONSUMED with the kind, plays the gulp and then either
 * deactivates the bottle or, in the endless mode, starts Respawn. Respawn hides the bottle through
 * SetShown and polls the player's floor until it differs. isShown_ ties the two together, as a
 * hidden bottle cannot be drunk.
 */
#include "game/abilities/Potion.h"

#include <vector>

#include <spdlog/spdlog.h>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"
#include "game/round/PlayerManager.h"

namespace game {

void Potion::Awake() {
    if (!meshRenderer) {
        // A child named bottle is taken first; the search through the children is the fallback for
        // models without one.
        if (engine::GameObject* glass = gameObject().FindChild("bottle"))
            meshRenderer = glass->GetComponent<engine::MeshRenderer>();
        else
            meshRenderer = gameObject().GetComponentInChildren<engine::MeshRenderer>();
    }
    if (!potionCollider)
        potionCollider = gameObject().GetComponent<engine::Collider>();
}

void Potion::Start() {
    isEndlessModeActive = GameState::mode == Mode::ENDLESS;
}

void Potion::Clicked() {
    if (!isShown_) {
        // This path has to end the interaction too, though no potion is consumed.
        InteractionEnd();
        return;
    }
    spdlog::debug("a potion of kind {} drunk", id);
    Messenger::post(Messages::POTION_CONSUMED, id);
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "gulp");
    InteractionEnd();
    if (isEndlessModeActive)
        StartRoutine(Respawn());
    else
        gameObject().SetActive(false);
}

// Looked at first, so a bottle drunk as the player leaves the floor is back at once.
engine::Routine Potion::Respawn() {
    SetShown(false);
    FloorManager& floors = FloorManager::Instance();
    while (true) {
        engine::GameObject* heart = PlayerManager::Instance().Heart();
        const bool sameFloor = heart && floors.GetFloor(heart->transform().position()) ==
                                            floors.GetFloor(transform().position());
        // No heart counts as being elsewhere, so the bottle returns then too.
        if (!sameFloor)
            break;
        // The floor is checked only every 60 s: a player who leaves after 70 s brings the bottle
        // back at 120 s, and a trip away and back between two checks goes unnoticed.
        co_await Bibloteka::Utils::GetDelay(kEndlessRespawnWait);
    }
    SetShown(true);
}

void Potion::SetShown(bool shown) {
    isShown_ = shown;
    std::vector<engine::MeshRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers)
        renderer->SetEnabled(shown);
    if (engine::Collider* collider = potionCollider.Get())
        collider->SetEnabled(shown);
}

}  // namespace game
