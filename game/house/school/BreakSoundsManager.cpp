/*
 * Starts a looping or passing group sound on the player when a break is announced and stops it
 * when a lesson is. The two handlers are tied only by the group name "break" and the player's
 * transform, which must match for the stop to find the sound.
 */
#include "game/house/school/BreakSoundsManager.h"

#include "engine/audio/AudioManager.h"
#include "game/core/Messenger.h"
#include "game/round/PlayerManager.h"

namespace game {

void BreakSoundsManager::Start() {
    // A player set beforehand is kept; if none is found, both handlers do nothing.
    if (!playerT)
        playerT = PlayerManager::Instance().Player();
    Messenger::addObserver(Messages::LESSON_STARTED, this, &BreakSoundsManager::LessonStarted);
    Messenger::addObserver(Messages::BREAK_STARTED, this, &BreakSoundsManager::BreakStarted);
}

void BreakSoundsManager::OnDestroy() {
    Messenger::removeObserver(Messages::LESSON_STARTED, this, &BreakSoundsManager::LessonStarted);
    Messenger::removeObserver(Messages::BREAK_STARTED, this, &BreakSoundsManager::BreakStarted);
}

void BreakSoundsManager::LessonStarted() {
    if (playerT)
        engine::AudioManager::Current().StopSoundGroupOfTransform(playerT->transform(), "break");
}

void BreakSoundsManager::BreakStarted() {
    if (playerT)
        engine::AudioManager::Current().PlaySound3DFollowTransform("break", playerT->transform());
}

}  // namespace game
