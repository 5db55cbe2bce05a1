/*
 * Stores the jaw's starting rotation and writes it back late in the frame, over whatever the
 * animation set.
 */
#include "game/enemies/ForceKrasueJawToShut.h"

#include "engine/core/GameObject.h"
#include "game/core/GameState.h"

namespace game {

void ForceKrasueJawToShut::Start() {
    shut_ = transform().localRotation();
    if (GameState::enemy != Enemy::Custom)
        SetEnabled(false);
}

void ForceKrasueJawToShut::LateUpdate() {
    transform().SetLocalRotation(shut_);
}

}  // namespace game
