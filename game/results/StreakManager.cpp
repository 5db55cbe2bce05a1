/*
 * Runs the streak window and its menu icon. Start loads the saved day and streak and sets the icon
 * blinking if a claim may be due; OpenWindow then asks StreakCalendar what today pays, saves the
 * outcome with the coins and stops the blinking. The reward of that claim stays in a field for
 * DoubleDailyStreak to pay again, and lastValue remembers where the coin counter stands between
 * animations.
 */
#include "game/results/StreakManager.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesTransaction.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/Utils.h"
#include "game/results/CoinsManager.h"
#include "game/services/AdsService.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label)
        label->text = text;
}

}  // namespace

void StreakManager::Start() {
    GameState::firstRun = false;
    streakCounter = engine::Preferences::GetInt(PreferenceKeys::kStreak, 1);
    SetText(streakCounterLabelInMenu, std::to_string(streakCounter));
    SetText(labelDaily, std::to_string(GameState::streakDailyReward));
    SetText(labelWeekly, std::to_string(GameState::streakWeeklyReward));
    // Empty text sets the icon blinking below, just as a readable date other than today does.
    lastTimePlay = engine::Preferences::GetString(PreferenceKeys::kLastTimePlay);
    const std::optional<StreakCalendar::Day> last = StreakCalendar::Parse(lastTimePlay);
    // An unreadable date counts as today: the icon rests until a claim writes a good one.
    if (lastTimePlay.empty() || (last && *last != today()))
        blink_ = StartRoutine(Blink());
}

bool StreakManager::IsBlinking() const {
    return engine::Runtime::Current().routines().IsRunning(blink_);
}

// Has no end of its own; StopBlink ends it. The label is tested after each wait because it may
// have gone in the meantime.
engine::Routine StreakManager::Blink() {
    while (true) {
        co_await Bibloteka::Utils::GetDelay(kBlinkInterval);
        if (streakCounterLabelInMenu)
            streakCounterLabelInMenu->SetEnabled(!streakCounterLabelInMenu->enabled());
    }
}

// The routine may be stopped while the label is switched off, so the label is switched on again
// here.
void StreakManager::StopBlink() {
    StopRoutine(blink_);
    if (streakCounterLabelInMenu)
        streakCounterLabelInMenu->SetEnabled(true);
}

void StreakManager::ShowCounter() {
    SetText(streakCounterLabel, std::to_string(streakCounter));
    SetText(streakCounterLabelInMenu, std::to_string(streakCounter));
}

// The streak is shown before the network test, so it can be read offline too. Offline, the method
// leaves before RewardPlayer: date and streak stay as they were, and the claim can still be made
// later.
void StreakManager::OpenWindow() {
    SetShown(streakWindow, true);
    SetText(streakCounterLabel, std::to_string(streakCounter));
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        SetShown(labelFail, true);
        SetShown(labelSuccess, false);
        SetShown(doubleDailyRewardButton, false);
        return;
    }
    SetShown(labelFail, false);
    RewardPlayer();
}

void StreakManager::RewardPlayer() {
    SetShown(labelSuccess, false);
    SetShown(doubleDailyRewardButton, true);
    const StreakCalendar::Day day = today();
    // An empty or unreadable date parses to nothing and so pays as a first claim, with the streak
    // at 1.
    const StreakCalendar::Claim claim =
        StreakCalendar::ClaimOn(day, StreakCalendar::Parse(lastTimePlay), streakCounter,
                                GameState::streakDailyReward, GameState::streakWeeklyReward);
    reward = claim.amount;
    if (!claim.pays) {
        // Reached when the window is opened again on the same day: the amount is shown at once,
        // without counting, and no video is offered.
        SetShown(labelSuccess, true);
        SetShown(doubleDailyRewardButton, false);
        lastValue = reward;
        SetText(rewardLabel, std::to_string(reward));
        StopBlink();
        return;
    }
    // The fields change along with the saved values, so opening the window again in this session
    // finds today's claim.
    streakCounter = claim.streak;
    lastTimePlay = StreakCalendar::Format(day);
    {
        // The date and the coins land together: a kill in between pays neither, never twice.
        engine::PreferencesTransaction together;
        engine::Preferences::SetString(PreferenceKeys::kLastTimePlay, lastTimePlay);
        engine::Preferences::SetInt(PreferenceKeys::kStreak, streakCounter);
        CoinsManager::Instance().AddCoins(reward, VirtualCurrencySource::STREAK);
    }
    UpdateLabel(reward);
    ShowCounter();
    StopBlink();
}

void StreakManager::DoubleDailyStreak() {
    AdsService* ads = AdsService::Find();
    if (!ads)
        return;
    // The video ends later, when this component may be gone; the callback therefore holds a Ref
    // and tests it before use.
    engine::Ref<StreakManager> self(this);
    ads->ShowRewardedAd(RewardedAd::DOUBLE_DAILY_STREAK, [self](bool rewarded) {
        StreakManager* streak = self.Get();
        if (!rewarded || !streak)
            return;
        CoinsManager::Instance().AddCoins(streak->reward,
                                          VirtualCurrencySource::REWARDED_AD_DOUBLE_DAILY_STREAK);
        // Once the first count has finished, this one goes on from there: a reward of 50 counts
        // from 50 to 100.
        streak->UpdateLabel(2 * streak->reward);
        SetShown(streak->doubleDailyRewardButton, false);
    });
}

void StreakManager::UpdateLabel(int coins) {
    // Two counts running together would both write to the label. A count stopped midway leaves
    // lastValue alone, so the next one starts from the older value.
    StopRoutine(count_);
    count_ = StartRoutine(CountTo(coins));
}

engine::Routine StreakManager::CountTo(int target) {
    // The steps grow with the square root, so large rewards do not take much longer: 99 coins take
    // 10 + 5 = 15 steps. For 0 coins it is still 6, which keeps the division below valid.
    const int steps =
        static_cast<int>(std::lround(std::sqrt(static_cast<double>(target) + 1.0))) + 5;
    const int from = lastValue;
    // The last step is included, so the count ends exactly on the target.
    for (int i = 0; i <= steps; ++i) {
        const double value = from + static_cast<double>(target - from) * i / steps;
        SetText(rewardLabel, std::to_string(std::lround(value)));
        co_await Bibloteka::Utils::GetDelay(kCountStepTime);
    }
    lastValue = target;
}

}  // namespace game
