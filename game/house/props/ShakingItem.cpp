/*
 * Shakes an object and plays a sound for as long as a broadcast message says so, then puts it back
 * in the pose saved at Start. The message handler only sets flags; Update acts on them once the
 * current shake's time has run out. The tween's id is kept so that a shake can be cancelled before
 * the pose is written.
 */
#include "game/house/props/ShakingItem.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweener.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"

namespace game {

void ShakingItem::Start() {
    initialRotation = transform().rotation();
    initialPosition = transform().position();
    // The counts are static, so a new run must look them up again; comparing generations makes
    // only its first ornament do so.
    if (voicesRun_ != engine::Runtime::generation()) {
        auto& audio = engine::AudioManager::Current();
        closeVoices_ = audio.TotalVoices(kCloseGroup);
        farVoices_ = audio.TotalVoices(kFarGroup);
        voicesRun_ = engine::Runtime::generation();
    }
    Messenger::addObserver(Messages::ENEMY_ON_THE_SAME_FLOOR, this,
                           &ShakingItem::EnemyOnTheSameFloor);
}

void ShakingItem::OnDestroy() {
    Messenger::removeObserver(Messages::ENEMY_ON_THE_SAME_FLOOR, this,
                              &ShakingItem::EnemyOnTheSameFloor);
}

void ShakingItem::EnemyOnTheSameFloor(bool same) {
    const FloorManager& floors = FloorManager::Instance();
    if (same && floors.GetFloor(initialPosition) == floors.GetPlayerFloor()) {
        isShaking = true;
        isInInitialPosition = false;
    } else {
        isShaking = false;
    }
}

void ShakingItem::Update() {
    const float now = static_cast<float>(engine::Time::time());
    // This also holds back Settle, so an ornament told to stop finishes its current shake first.
    if (now <= lastCheckTime + randomTime)
        return;
    if (isShaking)
        Shake(now);
    else if (!isInInitialPosition)
        Settle();
}

void ShakingItem::Shake(float now) {
    // A draw of 18 gives a shake of 1.8 s.
    randomTime =
        static_cast<float>(Bibloteka::Utils::RangeInclusive(kShortestShake, kLongestShake)) / 10.0f;
    engine::Tweener& tweens = engine::Tweener::Instance();
    tweens.Cancel(shake_);
    // Each shake starts from the saved rotation; otherwise leftovers of a cancelled one would add
    // up.
    transform().SetRotation(initialRotation);
    shake_ = tweens.ShakeRotation(transform(), kShakeStrength, randomTime).id();
    auto& audio = engine::AudioManager::Current();
    const bool close = FloorManager::Instance().IsEnemyClose();
    const char* group = close ? kCloseGroup : kFarGroup;
    // When all voices of the group are busy the ornament shakes silently.
    if (audio.ActiveVoices(group) < (close ? closeVoices_ : farVoices_))
        audio.PlaySound3DAtTransform(group, transform());
    lastCheckTime = now;
}

// A shake still running would go on moving it after the pose is put back.
void ShakingItem::Settle() {
    engine::Tweener::Instance().Cancel(shake_);
    shake_ = 0;
    transform().SetRotation(initialRotation);
    transform().SetPosition(initialPosition);
    isInInitialPosition = true;
}

}  // namespace game
