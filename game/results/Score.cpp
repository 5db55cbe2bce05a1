/*
 * Settles a finished round on the result screen: it shows the result, updates the records, pays
 * the coins and offers a video that pays them again. Start fixes the order: the settle step sets
 * baseReward, Pay turns it into coinsEarned and coinsTotal, and the progress bar shows those two.
 * The round itself comes from GameState, records go to the plain preferences and the balance to
 * the secure ones.
 */
#include "game/results/Score.h"

#include <ctime>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/ConfigLookupError.h"
#include "game/core/GameConfig.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/core/PreferenceKeys.h"
#include "game/results/ProgressBar.h"
#include "game/results/TimeFormat.h"
#include "game/services/AdsService.h"
#include "game/services/CustomEvents.h"
#include "game/ui/RateMe.h"

namespace game {

namespace {

using Keys = PreferenceKeys;

// An unset or destroyed object is skipped, so a scene may leave out parts of the screen.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* target = label.Get())
        target->text = std::move(text);
}

bool DoubleScoreVideoReady() {
    AdsService* ads = AdsService::Find();
    return ads && ads->IsRewardedAdAvailable(RewardedAd::DOUBLE_SCORE);
}

}  // namespace

// Ranks rise with difficulty and start at 1, which leaves 0 to mean that nothing has been won yet.
int Score::DifficultyRank(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Casual:
            return 1;
        case Difficulty::Easy:
            return 2;
        case Difficulty::Normal:
            return 3;
        case Difficulty::Hard:
            return 4;
        case Difficulty::Nightmare:
            return 5;
    }
    return 0;
}

// Gives null for a store item that has no won-difficulty record; callers must check before using
// the key.
const char* Score::WonDifficultyKey(StoreItems chapter) {
    switch (chapter) {
        case StoreItems::KRASUE_MANSION:
            return Keys::kDifficultyWonKrasueMansion;
        case StoreItems::CHARLIE_HOSPITAL:
            return Keys::kDifficultyWonCharlieHospital;
        case StoreItems::GOOD_BOY_SCHOOL:
            return Keys::kDifficultyWonGoodBoySchool;
        case StoreItems::TRICK_OR_TREAT:
            return Keys::kDifficultyWonTrickOrTreat;
        case StoreItems::DOUBLE_TROUBLE:
            return Keys::kDifficultyWonDoubleTrouble;
        case StoreItems::PIXEL:
            return Keys::kDifficultyWonPixel;
        case StoreItems::WITCH:
            return Keys::kDifficultyWonWitch;
        case StoreItems::ENDLESS:
            return Keys::kDifficultyWonEndless;
        default:
            return nullptr;
    }
}

std::string Score::BestTimeKey(Level level, Difficulty difficulty, Enemy enemy) {
    std::string key;
    try {
        key = GameConfig::GetBestScorePrefKey(difficulty, level);
    } catch (const ConfigLookupError&) {
        return {};  // a level without a table row keeps no best time
    }
    // The suffix keeps best times without a monster apart from the real ones on the same level and
    // difficulty.
    if (enemy == Enemy::Sandbox)
        key += Keys::kSandboxSuffix;
    return key;
}

// A set dayOfYear function replaces the clock. Otherwise the result is the local day of the year,
// 1 to 366, because tm_yday counts from 0.
int Score::Today() const {
    if (dayOfYear)
        return dayOfYear();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_yday + 1;
}

void Score::Start() {
    ShowPortrait();
    const bool withoutMonster = GameState::enemy == Enemy::Sandbox;
    // An endless round without a monster is settled as an escape.
    if (!withoutMonster && GameState::mode == Mode::ENDLESS)
        SettleEndless();
    else
        SettleEscape(withoutMonster);
    Pay(withoutMonster);
    ProgressBar::Instance().UpdateProgressBar(coinsEarned, coinsTotal);
    RateMe::Show();
}

void Score::ShowPortrait() {
    // All portraits are hidden first, so the cases that show none leave the space empty.
    for (auto* portrait : {&krasuePortrait, &charliePortrait, &dogPortrait, &witchPortrait})
        SetShown(*portrait, false);
    switch (GameState::enemy) {
        case Enemy::Krasue:
        case Enemy::Custom:
            SetShown(krasuePortrait, true);
            break;
        case Enemy::Charlie:
            SetShown(charliePortrait, true);
            break;
        case Enemy::Dog:
            SetShown(dogPortrait, true);
            break;
        case Enemy::Witch:
            SetShown(witchPortrait, true);
            break;
        case Enemy::Sandbox:
        case Enemy::Double:
            break;
    }
}

void Score::SettleEndless() {
    SetShown(endlessPanel, true);
    SetShown(timePanel, false);
    const int bags = GameState::bagsCollected;
    SetText(endlessScoreLabel,
            engine::Tr("YourScore") + ": " + std::to_string(bags) + " " + engine::Tr("MoneyBags"));
    int best = engine::Preferences::GetInt(Keys::kEndlessBestScore, 0);
    // A tie leaves the stored record alone; the label shows the higher of the old best and this
    // round.
    if (best < bags) {
        best = bags;
        engine::Preferences::SetInt(Keys::kEndlessBestScore, best);
    }
    SetText(endlessBestScoreLabel, engine::Tr("YourBestScore") + ": " + std::to_string(best) + " " +
                                       engine::Tr("MoneyBags"));
    // Every second bag pays, scaled by the remote reward factor.
    baseReward = static_cast<int>(static_cast<float>(GameState::gameplayRewardsEndless) / 100.0f *
                                  static_cast<float>(bags / 2));
}

void Score::SettleEscape(bool withoutMonster) {
    SetShown(timePanel, true);
    SetShown(endlessPanel, false);
    SetText(timeLabel,
            engine::Tr("YouEscapedIn") + " " + TimeFormat::MinutesSeconds(GameState::roundTime));
    // An escape is worth as many coins as the difficulty had bags to collect.
    baseReward = GameConfig::GetBagsToCollect(GameState::difficulty);
    if (!withoutMonster && GameState::mode == Mode::HALLOWEEN) {
        // The remote factor is a percentage: with 50, 8 bags and a multiplier of 3, the reward is
        // 0.5 * 24 = 12. The cast drops any fraction.
        baseReward =
            static_cast<int>(static_cast<float>(GameState::gameplayRewardsTrickOrTreat) / 100.0f *
                             static_cast<float>(baseReward * GameState::pumpkinMultiplier));
    }
    // Must run before the label below is written, so that a new record shows at once.
    UpdateBestTime(BestTimeKey(GameState::level, GameState::difficulty, GameState::enemy));
    SetText(bestTimeLabel,
            engine::Tr("YouEscapedInBestTime") + " " + TimeFormat::MinutesSeconds(bestTime));

    if (withoutMonster || !GameState::lastPlayedStoreItem)
        return;
    if (const char* key = WonDifficultyKey(*GameState::lastPlayedStoreItem)) {
        const int rank = DifficultyRank(GameState::difficulty);
        // The stored rank only rises: after a win on Hard (4), a win on Easy (2) changes nothing.
        if (engine::Preferences::GetInt(key, 0) < rank)
            engine::Preferences::SetInt(key, rank);
    }
}

void Score::UpdateBestTime(const std::string& key) {
    if (key.empty()) {
        bestTime = Keys::kBestTimeDefault;
        return;
    }
    // With no stored time the default stands in, and any escape shorter than it becomes the first
    // record.
    bestTime = engine::Preferences::GetFloat(key, Keys::kBestTimeDefault);
    if (bestTime > GameState::roundTime) {  // only a strictly faster escape is a new best
        engine::Preferences::SetFloat(key, GameState::roundTime);
        bestTime = GameState::roundTime;
    }
}

// Needs baseReward from the settle step. Sets coinsEarned and coinsTotal, which the progress bar
// and the double reward use later.
void Score::Pay(bool withoutMonster) {
    // Read before the early return, so the progress bar gets the real balance even when the round
    // pays nothing.
    coinsTotal = engine::SecurePreferences::GetInt(Keys::kCoins, 0);
    if (baseReward <= 0) {
        SetShown(doubleRewardButton, false);
        return;
    }
    if (withoutMonster) {
        // Rounds without a monster pay half and never the daily bonus.
        firstWinMultiplier = 1;
        // Integer division rounds down: a reward of 9 pays 4.
        coinsEarned = baseReward / 2;
    } else {
        // This call uses up the daily bonus, so it must run once per paid win. Rounds without a
        // reward or a monster do not reach it and leave the bonus for later.
        firstWinMultiplier = IsTheFirstWinOfTheDay();
        coinsEarned = firstWinMultiplier * baseReward;
    }
    coinsTotal += coinsEarned;
    // Writes the key directly, so no COINS message is posted for this payment.
    engine::SecurePreferences::SetInt(Keys::kCoins, coinsTotal);
    CustomEvents::LogEarnVirtualCurrency(coinsEarned, VirtualCurrencySource::GAMEPLAY);
    SetShown(doubleRewardButton, DoubleScoreVideoReady());
}

// Returns the multiplier, 2 for the first win of the day and 1 after it, and records today as a
// side effect. A reward of 8 therefore pays 16, then 8.
int Score::IsTheFirstWinOfTheDay() {
    // The day is loaded from the preferences once and then kept in GameState.
    if (!GameState::lastWinDay)
        GameState::lastWinDay = engine::Preferences::GetInt(Keys::kLastWinDay, 0);
    const int today = Today();
    if (*GameState::lastWinDay == today)
        return 1;
    GameState::lastWinDay = today;
    engine::Preferences::SetInt(Keys::kLastWinDay, today);
    return 2;
}

void Score::WatchAVideo() {
    AdsService* ads = AdsService::Find();
    if (rewardDoubled || !ads || !ads->IsRewardedAdAvailable(RewardedAd::DOUBLE_SCORE))
        return;
    // The video ends later, when this screen may be gone; the Ref lets the callback find that out
    // instead of using a dead pointer.
    engine::Ref<Score> self(this);
    ads->ShowRewardedAd(RewardedAd::DOUBLE_SCORE, [self](bool rewarded) {
        if (Score* score = self.Get())
            score->OnDoubleRewardWatched(rewarded);
    });
}

void Score::OnDoubleRewardWatched(bool rewarded) {
    // The flag is checked again here because a second request may have started before the first
    // one paid.
    if (!rewarded || rewardDoubled)
        return;
    // Adds the same amount once more: with 16 earned and a total of 116, the total becomes 132 and
    // the bar counts up to 32. coinsEarned itself stays 16.
    coinsTotal += coinsEarned;
    engine::SecurePreferences::SetInt(Keys::kCoins, coinsTotal);
    CustomEvents::LogEarnVirtualCurrency(coinsEarned,
                                         VirtualCurrencySource::REWARDED_AD_DOUBLE_SCORE);
    rewardDoubled = true;
    SetShown(doubleRewardButton, false);
    ProgressBar::Instance().UpdateProgressBar(2 * coinsEarned, coinsTotal);
}

void Score::PlayAgain() {
    AdsService* ads = AdsService::Find();
    // Decided before the scene changes and kept in GameState, which outlives this component.
    // Without an ads service it is false.
    GameState::interstitialDueThisRun = ads && ads->ShouldDisplayInterstitialAd();
    engine::Runtime::Current().scenes().LoadScene(MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL);
}

void Score::BackToMenu() {
    engine::Runtime::Current().scenes().LoadScene(MyScenes::MENU_LOADER);
}

}  // namespace game
