#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/Difficulty.h"
#include "game/core/Enemy.h"
#include "game/core/Level.h"
#include "game/core/Mode.h"
#include "game/services/GameFinishedResult.h"
#include "game/services/RewardedAd.h"
#include "game/services/VirtualCurrencySource.h"

namespace game {

// The game's analytics vocabulary. Every call returns at once and sends nothing while the
// remote configuration service is not initialised; nothing is queued for later. The one
// exception is the engine's "Scene loaded" event of LevelLoaded.
class CustomEvents {
public:
    // Events without parameters, sent through LogEvent by the screens that own them.
    static constexpr const char* kRemoteConfigTimeout = "nokthar_remote_config_timeout";
    static constexpr const char* kExpertModeScreen = "expert_mode_screen";
    static constexpr const char* kGdprQuestionNotNeeded = "gdpr_question_not_needed";
    static constexpr const char* kGdprQuestionShown = "gdpr_question_shown";
    static constexpr const char* kGdprYes = "gdpr_yes";
    static constexpr const char* kGdprNo = "gdpr_no";
    static constexpr const char* kInterstitialAdShown = "interstitial_ad_shown";
    static constexpr const char* kRewardedButtonMoreEyes = "rewarded_button_more_eyes";
    static constexpr const char* kRewardedButtonRevive = "rewarded_button_revive";
    static constexpr const char* kRewardedButtonDoubleScore = "rewarded_button_double_score";
    static constexpr const char* kRewardedButtonFreeCoins = "rewarded_button_free_coins";
    static constexpr const char* kRewardedButtonBoostSprint = "rewarded_button_boost_sprint";
    static constexpr const char* kRewardedButtonDoubleDailyStreak =
        "rewarded_button_double_daily_streak";
    static constexpr const char* kRewardedButtonImmersive = "rewarded_button_immersive";
    static constexpr const char* kImmersiveUnlockedAd = "immersive_unlocked_ad";
    static constexpr const char* kImmersiveUnlockedCoins = "immersive_unlocked_coins";
    static constexpr const char* kReviveNoAdAvailable = "Revive - no ad available";
    static constexpr const char* kReviveSuccessful = "Revive - successful";
    static constexpr const char* kReviveCancel = "Revive - cancel";

    static constexpr const char* kCoins = "coins";  // the currency's name

    static void LogEvent(std::string_view name);
    static void LogLevelStart(Level location, Enemy opponent, Mode mode, Difficulty difficulty,
                              bool expertMode);
    static void LogLevelFinished(Level location, Enemy opponent, Mode mode, Difficulty difficulty,
                                 GameFinishedResult result, bool expertMode);
    static void LogEarnVirtualCurrency(std::int64_t amount, VirtualCurrencySource source);
    static void LogSpendVirtualCurrency(std::int64_t amount);
    // Once per run: the chapters scroller paged for the first time.
    static void LogMenuSelectedChapterChanged();
    static void SendEventRewardedAdShown(RewardedAd placement);
    static void SendEventRateMeError(std::string_view error);
    // "Scene loaded" to the engine's analytics always; "scene_loaded_<name>" when ready.
    static void LevelLoaded();

    static bool alreadyLoggedMenuSelectedChapterChanged();

private:
    static bool& MenuChapterFlag();
};

}  // namespace game
