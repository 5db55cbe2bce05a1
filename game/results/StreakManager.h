#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/results/StreakCalendar.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The menu's daily streak: opening its window once a day pays the daily coins, or the weekly
// ones on every seventh day in a row; a video pays the same again. The menu's icon blinks while
// today's reward waits. The menu starting also ends the first session.
class StreakManager : public engine::Component {
public:
    static constexpr float kBlinkInterval = 1.0f;   ///< between icon toggles [s]
    static constexpr float kCountStepTime = 0.05f;  ///< between counted values [s]

    // scene objects
    engine::Ref<engine::Text> streakCounterLabel;        ///< the day, in the window
    engine::Ref<engine::Text> streakCounterLabelInMenu;  ///< the day, on the menu icon; blinks
    engine::Ref<engine::GameObject> streakWindow;
    engine::Ref<engine::Text> rewardLabel;         ///< counts the coins up
    engine::Ref<engine::GameObject> labelSuccess;  ///< today's reward was taken
    engine::Ref<engine::GameObject> labelFail;     ///< no internet: nothing paid
    engine::Ref<engine::GameObject> doubleDailyRewardButton;
    engine::Ref<engine::Text> labelDaily;
    engine::Ref<engine::Text> labelWeekly;

    // state
    int streakCounter = 1;
    std::string lastTimePlay;  ///< as stored
    int reward = 0;            ///< [coins] of the last claim
    int lastValue = 0;         ///< shown by rewardLabel [coins]

    // Today on the calendar; tests put a clock of their own here.
    static inline std::function<StreakCalendar::Day()> today = &StreakCalendar::Today;

    void OpenWindow();
    void DoubleDailyStreak();
    void UpdateLabel(int coins);
    bool IsBlinking() const;

protected:
    void Start() override;

private:
    void RewardPlayer();
    void ShowCounter();
    void StopBlink();
    engine::Routine Blink();
    engine::Routine CountTo(int target);

    engine::RoutineHandle blink_;
    engine::RoutineHandle count_;
};

}  // namespace game
