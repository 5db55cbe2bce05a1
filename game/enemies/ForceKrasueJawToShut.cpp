#include "game/enemies/ForceKrasueJawToShut.h"

#include "engine/core/GameObject.h"
#include "game/core/GameState.h"

namespace game {

void ForceKrasueJawToShut::Start() {
    if (GameState::enemy != Enemy::Custom)
        gameObject().SetActive(false);
}

void ForceKrasueJawToShut::LateUpdate() {
    transform().SetLocalEulerAngles(kShutAngles);
}

}  // namespace game
