/*
 * Counts down to the ring while the player is in the volume. Entering starts the wait, leaving
 * cancels it and shuts off the receiver's collider, so coming back means the full 15 seconds
 * again.
 */
#include "game/house/props/Phone.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"

namespace game {

void Phone::Start() {
    // Off until Ring switches it on, so Call cannot be tapped before.
    if (phoneCollider)
        phoneCollider->SetEnabled(false);
}

bool Phone::IsWaiting() const {
    return engine::Runtime::Current().routines().IsRunning(callRoutine);
}

void Phone::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !firstTime)
        return;
    if (GameState::enemy != Enemy::Krasue || GameState::mode != Mode::STANDARD)
        return;
    // A second enter during the wait must not start a second countdown.
    if (!IsWaiting())
        callRoutine = StartRoutine(Ring());
}

void Phone::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    if (IsWaiting())
        StopRoutine(callRoutine);
    callRoutine = {};
    if (phoneCollider)
        phoneCollider->SetEnabled(false);
}

engine::Routine Phone::Ring() {
    co_await engine::Wait(kRingDelay);
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f,
                                                           "telephonering");
    if (phoneCollider)
        phoneCollider->SetEnabled(true);
}

}  // namespace game
