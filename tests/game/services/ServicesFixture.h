#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/GameState.h"
#include "game/services/OnlineServices.h"
#include "tests/engine/net/LoopbackServer.h"

namespace nokthar_test {

// GameState outlives runtimes; each test starts from the values a fresh process has.
inline void ResetGameState() {
    using game::GameState;
    GameState::difficulty = game::Difficulty::Normal;
    GameState::firstRun = false;
    GameState::remoteServiceReady = false;
    GameState::remoteConfigFetched = false;
    GameState::freeCoinsAdIntervalMinutes = 5;
    GameState::freeCoinsReward = 100;
    GameState::freeCoinsDesignVersion = 1;
    GameState::reviveLimit = 99;
    GameState::interstitialLoop = {true, true, true, true};
    GameState::interstitialsInFirstSession = true;
    GameState::interstitialBeforeLevel = false;
    GameState::interstitialAfterLevel = true;
    GameState::streakDailyReward = 50;
    GameState::streakWeeklyReward = 300;
    GameState::priceCharlieHospital = 300;
    GameState::priceGoodBoySchool = 300;
    GameState::priceTrickOrTreat = 300;
    GameState::priceDoubleTrouble = 300;
    GameState::pricePixel = 300;
    GameState::priceEndless = 300;
    GameState::priceWitch = 300;
    GameState::immersivePrice = 300;
    GameState::gameplayRewardsEndless = 100;
    GameState::gameplayRewardsTrickOrTreat = 100;
    GameState::adsDisabled = false;
    GameState::showNewContentButton = false;
    GameState::attPreConsentDisabled = false;
    GameState::attConsentDisabled = false;
    GameState::attPreConsentVariant = 2;
    GameState::gdprConsentVariant = 1;
}

inline std::filesystem::path FreshDataDirectory(const std::string& name) {
    return FreshTestDirectory("nokthar_services_" + name);
}

}  // namespace nokthar_test
