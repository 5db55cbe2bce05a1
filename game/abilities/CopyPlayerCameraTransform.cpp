/*
 * Copies the player camera's position and rotation in LateUpdate; the camera is looked up once in
 * Start, and without one the object stays put.
 */
#include "game/abilities/CopyPlayerCameraTransform.h"

#include "game/round/PlayerManager.h"

namespace game {

void CopyPlayerCameraTransform::Start() {
    if (!playerCameraT)
        playerCameraT = PlayerManager::Instance().PlayerCamera();
}

void CopyPlayerCameraTransform::LateUpdate() {
    engine::GameObject* camera = playerCameraT.Get();
    if (!camera)
        return;
    transform().SetPosition(camera->transform().position());
    transform().SetRotation(camera->transform().rotation());
}

}  // namespace game
