#pragma once

#include <map>

#include "engine/routine/Routine.h"
#include "game/core/CustomSingleton.h"
#include "game/core/Difficulty.h"

namespace game {

// The School's bell: lessons and breaks take turns in a one-minute cycle, the harder the round
// the shorter the lesson. A lesson shuts the classroom doors, a break opens them (the doors
// listen for LESSON_STARTED and BREAK_STARTED); the bell rings at every change but the first.
class LessonBreakManager : public CustomSingleton<LessonBreakManager> {
public:
    static constexpr int kFullCycle = 60;            ///< a lesson and a break [s]
    static constexpr float kFirstPhaseDelay = 0.5f;  ///< from the level's start [s]
    static constexpr const char* kSchoolScene = "School";

    std::map<Difficulty, int> lessonTimes;  ///< lesson length per difficulty [s]

    float FullCycleLenght() const { return static_cast<float>(LessonTime + BreakTime); }
    float getCurrentPhaseLength() const;
    float CycleProgress() const;                 ///< how far the cycle has run [0..1]
    float CurrentPhaseToFullCycleRatio() const;  ///< the first phase's share [0..1]
    int lessonTime() const { return LessonTime; }
    int breakTime() const { return BreakTime; }
    bool startWithLesson() const { return StartWithLesson; }
    bool isLessonInProgress() const { return lessonInProgress; }
    float TimeLeftInPhase() const { return timeLeftInPhase; }
    bool HasStarted() const { return started_; }

    bool StartWithLesson = true;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine FirstPhase();
    engine::Routine Cycle();
    void Announce() const;

    int LessonTime = 45;  ///< this round's lesson [s]
    int BreakTime = 15;   ///< this round's break [s]
    bool lessonInProgress = false;
    float timeLeftInPhase = 0.0f;  ///< until the next bell [s]
    bool started_ = false;
};

}  // namespace game
