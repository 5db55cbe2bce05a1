/*
 * Sets a monster camera's viewport at start, then switches that camera with each GHOST_VISION
 * message.
 */
#include "game/enemies/EnemyCameraSettings.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"

namespace game {

void EnemyCameraSettings::Start() {
    if (!cam)
        cam = gameObject().GetComponent<engine::Camera>();
    // The width stays 1: a shift of 0.5 covers 0.5 to 1.5, half of it off screen.
    if (cam)
        cam->rect = {GameState::enemy == Enemy::Double ? shift : 0.0f, 0.0f, 1.0f, 1.0f};
    Messenger::addObserver(Messages::GHOST_VISION, this, &EnemyCameraSettings::OnGhostVision);
}

void EnemyCameraSettings::OnGhostVision(bool visionOn) {
    if (cam)
        cam->SetEnabled(visionOn);
}

}  // namespace game
