/*
 * Switches a screen object and the house lights together at random while a broadcast message keeps
 * it on. The message handler starts and stops the state and its sound; Update makes the flicker
 * and does nothing while the state is off. Start and OnDestroy pair the subscription.
 */
#include "game/house/props/StaticTv.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Messenger.h"
#include "game/house/BlackoutManager.h"
#include "game/house/FloorManager.h"

namespace game {

void StaticTv::Start() {
    Messenger::addObserver(Messages::ENEMY_ON_THE_SAME_FLOOR, this, &StaticTv::EnemyOnTheSameFloor);
}

void StaticTv::OnDestroy() {
    Messenger::removeObserver(Messages::ENEMY_ON_THE_SAME_FLOOR, this,
                              &StaticTv::EnemyOnTheSameFloor);
}

void StaticTv::EnemyOnTheSameFloor(bool same) {
    auto& audio = engine::AudioManager::Current();
    if (same && FloorManager::Instance().GetPlayerFloor() == kFlickerFloor) {
        isStaticOn = true;
        audio.PlaySound3DAtTransform("fx", transform(), 1.0f, "static");
        return;
    }
    // Read before the flag is cleared, since it decides below whether the lights are this set's to
    // restore.
    const bool wasOn = isStaticOn;
    isStaticOn = false;
    audio.StopSoundGroupOfTransform(transform(), "fx");
    // Only a television that flickered gave the lights back; the others leave them alone.
    if (wasOn)
        BlackoutManager::Instance().On();
    if (staticScreen)
        staticScreen->SetActive(false);
}

void StaticTv::Update() {
    if (!isStaticOn)
        return;
    const float now = static_cast<float>(engine::Time::time());
    // With waits of 0.02 to 0.03 s this lets through a new draw every frame or few.
    if (now <= lastCheckTime + randomTime)
        return;
    const bool showStatic = engine::Random::Range(0, 2) == 1;
    if (staticScreen)
        staticScreen->SetActive(showStatic);
    // Static on the screen goes with dark lights, a blank screen with lit ones.
    if (showStatic)
        BlackoutManager::Instance().Off();
    else
        BlackoutManager::Instance().On();
    lastCheckTime = now;
    randomTime = engine::Random::Range(kShortestFlicker, kLongestFlicker);
}

}  // namespace game
