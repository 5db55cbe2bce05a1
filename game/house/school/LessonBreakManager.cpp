/*
 * Times two alternating phases with a coroutine and posts a message at each change. Awake fixes
 * the two lengths from the difficulty, Start launches FirstPhase, and that hands over to the
 * endless Cycle. Other code can poll the phase and its remaining time through the getters.
 */
#include "game/house/school/LessonBreakManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/round/PlayerManager.h"

namespace game {

void LessonBreakManager::Awake() {
    lessonTimes = {{Difficulty::Casual, 55},
                   {Difficulty::Easy, 50},
                   {Difficulty::Normal, 45},
                   {Difficulty::Hard, 40},
                   {Difficulty::Nightmare, 30}};
    // A difficulty missing from the table keeps the default 45 s. Nightmare's 30 s leaves a break
    // of 30 s.
    if (const auto found = lessonTimes.find(GameState::difficulty); found != lessonTimes.end())
        LessonTime = found->second;
    BreakTime = kFullCycle - LessonTime;
}

void LessonBreakManager::Start() {
    StartRoutine(FirstPhase());
}

float LessonBreakManager::getCurrentPhaseLength() const {
    return static_cast<float>(lessonInProgress ? LessonTime : BreakTime);
}

float LessonBreakManager::CurrentPhaseToFullCycleRatio() const {
    return static_cast<float>(StartWithLesson ? LessonTime : BreakTime) / FullCycleLenght();
}

float LessonBreakManager::CycleProgress() const {
    const float cycle = FullCycleLenght();
    // In the first phase only its own elapsed time counts; the second always ends at the cycle's
    // end. With 45 s and 15 s, 15 s left of the first gives 30/60 = 0.5, and 6 s left of the
    // second gives 54/60 = 0.9.
    if (lessonInProgress == StartWithLesson)
        return (getCurrentPhaseLength() - timeLeftInPhase) / cycle;
    return (cycle - timeLeftInPhase) / cycle;
}

engine::Routine LessonBreakManager::FirstPhase() {
    // In other scenes the routine ends here and HasStarted stays false.
    const engine::Scene* scene = gameObject().scene();
    if (!scene || scene->name() != kSchoolScene)
        co_return;
    co_await engine::Wait(kFirstPhaseDelay);
    // The phase and its time are set before the post, so a listener that asks gets the new phase.
    lessonInProgress = StartWithLesson;
    timeLeftInPhase = getCurrentPhaseLength();
    started_ = true;
    Announce();
    co_await Cycle();
}

engine::Routine LessonBreakManager::Cycle() {
    while (true) {
        co_await engine::NextFrame();
        timeLeftInPhase -= engine::Time::deltaTime();
        if (timeLeftInPhase > 0.0f)
            continue;
        lessonInProgress = !lessonInProgress;
        // The new phase gets its full length; the last frame's overshoot is not carried over.
        timeLeftInPhase = getCurrentPhaseLength();
        Announce();
        if (engine::GameObject* player = PlayerManager::Instance().Player())
            engine::AudioManager::Current().PlaySound3DFollowTransform("Bell", player->transform(),
                                                                       1.0f, "short");
    }
}

void LessonBreakManager::Announce() const {
    Messenger::post(lessonInProgress ? Messages::LESSON_STARTED : Messages::BREAK_STARTED);
}

}  // namespace game
