#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "game/core/Difficulty.h"
#include "game/core/Enemy.h"
#include "game/core/Level.h"
#include "game/core/Mode.h"
#include "game/core/StoreItems.h"

namespace game {

// What outlives every scene: the round the player chose, the state of the round being played,
// cached settings, cached unlocks and the values of the remote configuration. Scene loads never
// touch it; nothing here saves itself. An empty optional is a cache not read yet: its first
// reader fills it from preferences.
class GameState {
public:
    // round choice
    static inline Mode mode = Mode::STANDARD;
    static inline Difficulty difficulty = Difficulty::Normal;
    static inline Enemy enemy = Enemy::Krasue;
    static inline Level level = Level::Mansion;
    static inline bool expertMode = false;  ///< started from the free chooser, not a chapter
    static inline std::optional<StoreItems> lastPlayedStoreItem;  ///< chapter whose Play started it

    // round state
    static inline int bagsCollected = 0;
    static inline int pumpkinMultiplier = 1;  ///< multiplies the Halloween reward
    static inline float roundTime = 0.0f;     ///< play time of the round [s]
    static inline bool exitedThroughDoor = false;
    static inline bool quitToMenu = false;  ///< cleared by the scene flow, not by round set-up
    static inline bool eyeUsedThisRound = false;
    static inline int eyesCollected = 0;
    static inline bool chasedThisRound = false;
    static inline bool sprintUpgraded = false;

    // launch and progress
    static inline int playCounter = 0;  ///< rounds started since install
    static inline bool firstRun = false;
    static inline std::optional<int> lastWinDay;  ///< day of the year of the last paid win

    // settings caches
    static inline std::optional<float> soundVolume;            ///< master and music volume [0..1]
    static inline std::optional<float> lookSensitivity;        ///< both look axes
    static inline std::optional<float> brightness;             ///< "_ShaderBrightness" [0..1]
    static inline std::optional<bool> dynamicJoystickEnabled;  ///< use the Get/Set pair below

    // unlock cache
    static inline std::optional<bool> charlieUnlocked;
    static inline std::optional<bool> hospitalUnlocked;
    static inline std::optional<bool> schoolUnlocked;
    static inline std::optional<bool> endlessUnlocked;
    static inline std::optional<bool> trickOrTreatUnlocked;
    static inline std::optional<bool> doubleTroubleUnlocked;
    static inline std::optional<bool> dogUnlocked;
    static inline std::optional<bool> pixelUnlocked;
    static inline std::optional<bool> charlieHospitalUnlocked;
    static inline std::optional<bool> goodBoySchoolUnlocked;
    static inline std::optional<bool> witchUnlocked;
    static inline std::optional<bool> immersiveUnlocked;
    static inline bool immersiveMode = false;  ///< switched on for the coming rounds
    // Unattended runs (tests): no tutorial tip opens and the story chats go straight on.
    static inline bool skipTipsAndChats = false;
    static inline bool immersiveByVideo = false;  ///< granted for one round by a rewarded video

    // remote configuration (these are the defaults used until it has been fetched)
    static inline bool remoteServiceReady = false;
    static inline bool remoteConfigFetched = false;
    // Ten seconds in the past, so the first free-coins video is offered at once.
    static inline std::chrono::system_clock::time_point nextFreeCoinsAdTime =
        std::chrono::system_clock::now() - std::chrono::seconds(10);
    static inline int freeCoinsAdIntervalMinutes = 5;  ///< [min]
    static inline int freeCoinsReward = 100;           ///< [coins]
    static inline int freeCoinsDesignVersion = 1;
    static inline int reviveLimit = 99;
    static inline std::vector<bool> interstitialLoop = {true, true, true, true};
    static inline bool interstitialsInFirstSession = true;
    static inline bool interstitialBeforeLevel = false;
    static inline bool interstitialAfterLevel = true;
    static inline bool interstitialDueThisRun = true;
    static inline int streakDailyReward = 50;             ///< [coins]
    static inline int streakWeeklyReward = 300;           ///< [coins]
    static inline int priceCharlieHospital = 300;         ///< [coins]
    static inline int priceGoodBoySchool = 300;           ///< [coins]
    static inline int priceTrickOrTreat = 300;            ///< [coins]
    static inline int priceDoubleTrouble = 300;           ///< [coins]
    static inline int pricePixel = 300;                   ///< [coins]
    static inline int priceEndless = 300;                 ///< [coins]
    static inline int priceWitch = 300;                   ///< [coins]
    static inline int immersivePrice = 300;               ///< [coins]
    static inline int gameplayRewardsEndless = 100;       ///< endless reward factor [%]
    static inline int gameplayRewardsTrickOrTreat = 100;  ///< Halloween reward factor [%]
    static inline bool adsDisabled = false;
    static inline bool showNewContentButton = false;
    static inline bool attPreConsentDisabled = false;
    static inline bool attConsentDisabled = false;
    static inline int attPreConsentVariant = 2;
    static inline int gdprConsentVariant = 1;

    // Every field back to what it held when the process started: a fresh launch. A new field
    // joins the list in GameState.cpp, or the reset leaves it as it is.
    static void ResetToFreshLaunch();

    // The on-screen joystick follows the first touch. Read from "dynamicJoystickEnabled" on first
    // use (default off); the write stores the preference and the cache.
    static bool GetDynamicJoystickEnabled();
    static void SetDynamicJoystickEnabled(bool enabled);

    static constexpr const char* kDynamicJoystickKey = "dynamicJoystickEnabled";
};

}  // namespace game
