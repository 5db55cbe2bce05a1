/*
 * Resets the pumpkin multiplier in every mode, then switches off the tagged objects unless the
 * mode is Halloween.
 */
#include "game/round/HalloweenManager.h"

#include "engine/core/GameObject.h"
#include "game/core/GameState.h"

namespace game {

void HalloweenManager::Start() {
    GameState::pumpkinMultiplier = 1;
    if (GameState::mode == Mode::HALLOWEEN)
        return;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(kTag))
        object->SetActive(false);
}

}  // namespace game
