#pragma once

#include <array>
#include <string_view>

namespace game {

// Every key the game keeps between launches, with its default. Plain keys live in
// engine::Preferences (booleans through PlayerPrefz); the keys marked secure live in
// engine::SecurePreferences, where a value edited by hand reads as missing. The best-time keys
// come from GameConfig::GetBestScorePrefKey; the advertising consent key belongs to the ads.
struct PreferenceKeys {
    // options
    static constexpr const char* kMusicVolume = "musicVolume";  ///< float
    static constexpr float kMusicVolumeDefault = 1.0f;          ///< [0..1]
    static constexpr const char* kSensitivity = "sensitivity";  ///< float
    static constexpr float kSensitivityDefault = 5.0f;
    static constexpr const char* kBrightness = "brightness";                          ///< float
    static constexpr float kBrightnessDefault = 0.5f;                                 ///< [0..1]
    static constexpr const char* kDynamicJoystickEnabled = "dynamicJoystickEnabled";  ///< bool
    /// float: the 3-D picture's side against the window's [0.25..1]; absent = for the renderer
    static constexpr const char* kRenderScale = "renderScale";

    // launches
    static constexpr const char* kPlayCounter = "PLAY_COUNTER";  ///< int; absent on a first launch
    static constexpr const char* kPlayingFirstTime = "PLAYING_FIRST_TIME";  ///< secure int
    static constexpr int kPlayingFirstTimeDefault = 1;

    // wallet and unlocks (secure ints, 1 = unlocked)
    static constexpr const char* kCoins = "COINS";
    static constexpr const char* kEnemyCharlie = "ENEMY_CHARLIE";
    static constexpr const char* kHospitalLevel = "HOSPITAL_LEVEL";
    static constexpr const char* kSchoolLevel = "SCHOOL_LEVEL";
    static constexpr const char* kModeEndless = "MODE_ENDLESS";
    static constexpr const char* kModeTrickOrTreat = "MODE_TRICK_OR_TREAT";
    static constexpr const char* kModeDoubleEnemy = "MODE_DOUBLE_ENEMY";
    static constexpr const char* kDog = "DOG";
    static constexpr const char* kPixel = "PIXEL";
    static constexpr const char* kCharlieHospital = "CHARLIE_HOSPITAL";
    static constexpr const char* kGoodBoySchool = "GOOD_BOY_SCHOOL";
    static constexpr const char* kWitch = "WITCH";
    static constexpr const char* kImmersive = "IMMERSIVE";
    static constexpr const char* kNextVideo = "NEXT_VIDEO";  ///< secure string: next free video

    // results
    static constexpr const char* kLastWinDay = "LAST_WIN_DAY";  ///< int, day of the year
    static constexpr const char* kEndlessBestScore = "ENDLESS_BEST_SCORE";  ///< int [bags]
    static constexpr float kBestTimeDefault = 9999.0f;                      ///< [s]
    static constexpr const char* kSandboxSuffix = "_SANDBOX";  ///< best time without monster
    static constexpr const char* kDifficultyWonKrasueMansion =
        "DIFFICULTY_LEVEL_WON_KRASUE_MANSION";
    static constexpr const char* kDifficultyWonCharlieHospital =
        "DIFFICULTY_LEVEL_WON_CHARLIE_HOSPITAL";
    static constexpr const char* kDifficultyWonGoodBoySchool =
        "DIFFICULTY_LEVEL_WON_GOOD_BOY_SCHOOL";
    static constexpr const char* kDifficultyWonTrickOrTreat = "DIFFICULTY_LEVEL_WON_TRICK_OR_TREAT";
    static constexpr const char* kDifficultyWonDoubleTrouble =
        "DIFFICULTY_LEVEL_WON_DOUBLE_TROUBLE";
    static constexpr const char* kDifficultyWonPixel = "DIFFICULTY_LEVEL_WON_PIXEL";
    static constexpr const char* kDifficultyWonWitch = "DIFFICULTY_LEVEL_WON_WITCH";
    static constexpr const char* kDifficultyWonEndless = "DIFFICULTY_LEVEL_WON_ENDLESS";

    // daily streak
    static constexpr const char* kStreak = "STREAK";  ///< int
    static constexpr int kStreakDefault = 1;
    static constexpr const char* kLastTimePlay = "LAST_TIME_PLAY";  ///< string date

    // tutorial, journal and achievements (bools unless noted)
    static constexpr const char* kMovementTutorialCompleted = "MOVEMENT_TUTORIAL_COMPLETED";
    static constexpr const char* kEyeTutorialCompleted = "EYE_TUTORIAL_COMPLETED";
    static constexpr const char* kMapTutorialCompleted = "MAP_TUTORIAL_COMPLETED";
    static constexpr const char* kJournalTutorialCompleted = "JOURNAL_TUTORIAL_COMPLETED";
    static constexpr const char* kMoneyBagTutorialCompleted = "MONEY_BAG_TUTORIAL_COMPLETED";
    static constexpr const char* kCupboardTutorialCompleted = "CUPBOARD_TUTORIAL_COMPLETED";
    static constexpr const char* kWasAnyJournalEntryUnlocked = "WAS_ANY_JOURNAL_ENTRY_UNLOCKED";
    static constexpr const char* kJournalPrefix = "journal_";  ///< followed by the entry's name
    static constexpr const char* kPersistent = "Persistent";   ///< int: achievement progress

    // story and scene flow (bools)
    static constexpr const char* kSkipIntroMansion = "SKIP_INTRO_MANSION";
    static constexpr const char* kSkipIntroHospital = "SKIP_INTRO_HOSPITAL";
    static constexpr const char* kSkipIntroSchool = "SKIP_INTRO_SCHOOL";
    static constexpr const char* kSkipOutroMansion = "SKIP_OUTRO_MANSION";
    static constexpr const char* kSkipOutroHospital = "SKIP_OUTRO_HOSPITAL";
    static constexpr const char* kSkipOutroSchool = "SKIP_OUTRO_SCHOOL";
    static constexpr const char* kEpilepsyWarningSkip = "EPILEPSY_WARNING_SKIP";

    // menu, rating and services
    static constexpr const char* kLastPresetChosen = "LAST_PRESET_CHOSEN";  ///< int: store page
    static constexpr const char* kShouldAskRateMe = "SHOULD_ASK_RATE_ME";   ///< bool, default on
    static constexpr bool kShouldAskRateMeDefault = true;
    static constexpr const char* kLastTimeRateMeAsked = "LAST_TIME_RATE_ME_ASKED";  ///< int [s]
    static constexpr const char* kSocialNetworks = "SOCIAL_NETWORKS";  ///< bool, default on
    static constexpr bool kSocialNetworksDefault = true;

    // Names that shipped with meanings no behaviour depends on any more. A new feature must
    // pick another name, or old installs would feed it stale values.
    static constexpr std::array<std::string_view, 25> kRetiredKeys = {
        "stats_total_time",
        "quality",
        "ACHIEVEMENT_TUTORIAL",
        "ACHIEVEMENT_SPRINTER ",  // the trailing space is part of the name
        "ACHIEVEMENT_GAME_FINISHED",
        "RATE",
        "FPS",
        "DIFFICULTY",
        "LANGUAGE",
        "CHOSEN_ENEMY",
        "ADS_CHECKED",
        "MODE",
        "ENDLESS_BAGS_COLLECTED",
        "APPLICATION_VERSION",
        "WHATS_NEW",
        "HALLOWEEN_BONUS",
        "LAST_LAUNCH_DAY",
        "COHORTDT",
        "COHORTID",
        "LOCATION_PERMISSION_ASKED",
        "STORAGE_PERMISSION_ASKED",
        "CUSTOM_KRASUE_PATH",
        "TUTORIAL_FINISHED",
        "IS_MAP_UNLOCKED",
        "IS_BRIGHTNESS_UNLOCKED",
    };
};

}  // namespace game
