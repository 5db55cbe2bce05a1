#include "game/abilities/DrunkEffect.h"

#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonFootsteps.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "game/core/Messenger.h"
#include "game/round/PlayerManager.h"

namespace game {

void DrunkEffect::Start() {
    engine::GameObject* player = engine::GameObject::FindWithTag(PlayerManager::kPlayerTag);
    if (!player)
        return;
    if (!controller)
        controller = player->GetComponent<engine::FirstPersonController>();
    if (!footstepHandler)
        footstepHandler = player->GetComponent<engine::FirstPersonFootsteps>();
    if (!playerCamera)
        playerCamera = player->GetComponentInChildren<engine::FirstPersonCamera>();
}

void DrunkEffect::SetDrunk(bool on) {
    if (auto* body = controller.Get())
        body->SetState("Drunk", on);
    if (auto* camera = playerCamera.Get())
        camera->SetState("Drunk", on);
    if (auto* steps = footstepHandler.Get())
        steps->SetState("Drunk", on);
}

engine::Routine DrunkEffect::StartEffect() {
    SetDrunk(true);
    Messenger::post(Messages::DRUNK_EFFECT, true);
    co_await engine::NextFrame();
}

engine::Routine DrunkEffect::EndEffect() {
    SetDrunk(false);
    Messenger::post(Messages::DRUNK_EFFECT, false);
    co_await engine::NextFrame();
}

}  // namespace game
