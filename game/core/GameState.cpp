/*
 * Remembers how the fields of GameState stood at launch, puts them back on request, and serves the
 * joystick setting through its cache. Fields lists the static fields as a tuple of references,
 * Copy turns that into the values kept in kAtLaunch, and ResetToFreshLaunch assigns them back. The
 * reset changes memory only; stored preferences stay as they are.
 */
#include "game/core/GameState.h"

#include <tuple>
#include <type_traits>

#include "engine/storage/Preferences.h"

namespace game {
namespace {

// Every field of GameState, in the order of its header.
auto Fields() {
    // std::tie keeps references, so assigning to the returned tuple writes the fields themselves.
    // Snapshot and reset both use this one list, which keeps their positions matched.
    return std::tie(
        GameState::mode, GameState::difficulty, GameState::enemy, GameState::level,
        GameState::expertMode, GameState::lastPlayedStoreItem, GameState::bagsCollected,
        GameState::pumpkinMultiplier, GameState::roundTime, GameState::exitedThroughDoor,
        GameState::quitToMenu, GameState::eyeUsedThisRound, GameState::eyesCollected,
        GameState::chasedThisRound, GameState::sprintUpgraded, GameState::playCounter,
        GameState::firstRun, GameState::lastWinDay, GameState::soundVolume,
        GameState::lookSensitivity, GameState::brightness, GameState::dynamicJoystickEnabled,
        GameState::charlieUnlocked, GameState::hospitalUnlocked, GameState::schoolUnlocked,
        GameState::endlessUnlocked, GameState::trickOrTreatUnlocked,
        GameState::doubleTroubleUnlocked, GameState::dogUnlocked, GameState::pixelUnlocked,
        GameState::charlieHospitalUnlocked, GameState::goodBoySchoolUnlocked,
        GameState::witchUnlocked, GameState::immersiveUnlocked, GameState::immersiveMode,
        GameState::skipTipsAndChats, GameState::immersiveByVideo, GameState::remoteServiceReady,
        GameState::remoteConfigFetched, GameState::nextFreeCoinsAdTime,
        GameState::freeCoinsAdIntervalMinutes, GameState::freeCoinsReward,
        GameState::freeCoinsDesignVersion, GameState::reviveLimit, GameState::interstitialLoop,
        GameState::interstitialsInFirstSession, GameState::interstitialBeforeLevel,
        GameState::interstitialAfterLevel, GameState::interstitialDueThisRun,
        GameState::streakDailyReward, GameState::streakWeeklyReward,
        GameState::priceCharlieHospital, GameState::priceGoodBoySchool,
        GameState::priceTrickOrTreat, GameState::priceDoubleTrouble, GameState::pricePixel,
        GameState::priceEndless, GameState::priceWitch, GameState::immersivePrice,
        GameState::gameplayRewardsEndless, GameState::gameplayRewardsTrickOrTreat,
        GameState::adsDisabled, GameState::showNewContentButton, GameState::attPreConsentDisabled,
        GameState::attConsentDisabled, GameState::attPreConsentVariant,
        GameState::gdprConsentVariant);
}

// Field is deduced without its reference, so the return type holds plain values and the return
// copies each field, vector included. A tuple of references would follow later changes instead of
// preserving the launch state.
template <typename... Field>
std::tuple<std::remove_cvref_t<Field>...> Copy(const std::tuple<Field&...>& fields) {
    return fields;
}

// Taken before anything runs: the fields' initial values sit above in every file that includes
// the header, so they are set by now.
const auto kAtLaunch = Copy(Fields());

}  // namespace

void GameState::ResetToFreshLaunch() {
    // Caches that were empty at launch become empty again, so the next GetDynamicJoystickEnabled
    // rereads the preference. nextFreeCoinsAdTime returns to the instant computed at launch, not
    // to ten seconds before now.
    Fields() = kAtLaunch;
}

// Booleans live in preferences as 1 or 0; only 1 counts as on.
bool GameState::GetDynamicJoystickEnabled() {
    // This asks whether the optional holds a value, not whether the setting is on, so a cached
    // false is not read again.
    if (!dynamicJoystickEnabled)
        dynamicJoystickEnabled = engine::Preferences::GetInt(kDynamicJoystickKey, 0) == 1;
    return *dynamicJoystickEnabled;
}

void GameState::SetDynamicJoystickEnabled(bool enabled) {
    engine::Preferences::SetInt(kDynamicJoystickKey, enabled ? 1 : 0);
    dynamicJoystickEnabled = enabled;
}

}  // namespace game
