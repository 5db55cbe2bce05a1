/*
 * Registers a "Drunk" state on the player's controller, camera and footsteps, then switches it on
 * and off with the potion. Start finds the three components and defines the state on them, which
 * has to happen before StartEffect can turn it on. The effect routines only flip the state and
 * post DRUNK_EFFECT; the components apply the changed motion.
 */
#include "game/abilities/DrunkEffect.h"

#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonFootsteps.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "game/core/Messenger.h"
#include "game/round/PlayerManager.h"

namespace game {

namespace {

constexpr const char* kDrunkState = "Drunk";
constexpr float kWalkSpeedScale = 0.6f;      ///< share of the usual speed
constexpr float kLookSwayAngle = 7.0f;       ///< the view drifts left and right [degrees]
constexpr float kLookSwayFrequency = 0.3f;   ///< [Hz]
constexpr float kHeadRollAngle = 6.0f;       ///< [degrees]
constexpr float kHeadPitchAngle = 2.5f;      ///< [degrees]
constexpr float kHeadSwayFrequency = 0.25f;  ///< [Hz]
constexpr float kStrideJitter = 0.35f;       ///< share of a stride

}  // namespace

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
    // Comes after the lookups, since the state is defined only on components that were found.
    DefineDrunkState();
}

// The player's components know how to move; how a drunk moves is this potion's.
void DrunkEffect::DefineDrunkState() {
    if (auto* body = controller.Get()) {
        body->states().Define(kDrunkState, [](engine::FirstPersonMotion& motion) {
            // Multiplied, not set, so a speed scale already in force still counts: 1.0 becomes 0.6
            // and 0.5 becomes 0.3. The sway values are overwritten instead.
            motion.speedScale *= kWalkSpeedScale;
            motion.lookSwayAngle = kLookSwayAngle;
            motion.lookSwayFrequency = kLookSwayFrequency;
        });
    }
    if (auto* camera = playerCamera.Get()) {
        camera->states().Define(kDrunkState, [](engine::FirstPersonCameraMotion& motion) {
            motion.rollSwayAngle = kHeadRollAngle;
            motion.pitchSwayAngle = kHeadPitchAngle;
            motion.swayFrequency = kHeadSwayFrequency;
        });
    }
    if (auto* steps = footstepHandler.Get()) {
        steps->states().Define(kDrunkState, [](engine::FootstepMotion& motion) {
            motion.strideJitter = kStrideJitter;
        });
    }
}

// Each component is checked separately, so a player lacking one of them still gets the rest of the
// effect.
void DrunkEffect::SetDrunk(bool on) {
    if (auto* body = controller.Get())
        body->SetState(kDrunkState, on);
    if (auto* camera = playerCamera.Get())
        camera->SetState(kDrunkState, on);
    if (auto* steps = footstepHandler.Get())
        steps->SetState(kDrunkState, on);
}

engine::Routine DrunkEffect::StartEffect() {
    SetDrunk(true);
    Messenger::post(Messages::DRUNK_EFFECT, true);
    // The state and the message are already out; this wait only gives the coroutine a point to
    // suspend at.
    co_await engine::NextFrame();
}

engine::Routine DrunkEffect::EndEffect() {
    SetDrunk(false);
    Messenger::post(Messages::DRUNK_EFFECT, false);
    co_await engine::NextFrame();
}

}  // namespace game
