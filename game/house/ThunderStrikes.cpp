/*
 * Plays a single lightning strike when the player enters the trigger: one sound, then two short
 * blackouts that a routine times through BlackoutManager.
 */
#include "game/house/ThunderStrikes.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Waits.h"
#include "game/house/BlackoutManager.h"

namespace game {

void ThunderStrikes::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !firstTime)
        return;
    firstTime = false;
    StartRoutine(Strike());
}

engine::Routine ThunderStrikes::Strike() {
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "lightning");
    // Counted from the sound, the lights go off at 0.2 s, on at 0.4 s, off at 0.5 s and on at 0.65
    // s.
    co_await engine::Wait(0.2f);
    BlackoutManager::Instance().Off();
    co_await engine::Wait(0.2f);
    BlackoutManager::Instance().On();
    co_await engine::Wait(0.1f);
    BlackoutManager::Instance().Off();
    co_await engine::Wait(0.15f);
    BlackoutManager::Instance().On();
    gameObject().SetActive(false);
}

}  // namespace game
