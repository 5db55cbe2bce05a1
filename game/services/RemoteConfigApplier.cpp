#include "game/services/RemoteConfigApplier.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/core/GameState.h"
#include "game/services/RemoteConfigDefaults.h"

namespace game {

namespace {

// "1,0,1" -> true, false, true: only a part that is exactly "1" counts.
std::vector<bool> ParseLoop(const std::string& text) {
    std::vector<bool> loop;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        loop.push_back(text.substr(start, comma - start) == "1");
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return loop;
}

}  // namespace

void RemoteConfigApplier::Apply() {
    using D = RemoteConfigDefaults;
    const std::string& version = engine::Application::version();

    GameState::interstitialLoop = ParseLoop(D::GetStringOrDefault("DisplayEachRuns"));
    GameState::interstitialsInFirstSession = D::GetIntOrDefault("FirstSession") == 0;
    switch (D::GetIntOrDefault("InterstitialsPosition")) {
        case 0:
            GameState::interstitialBeforeLevel = true;
            GameState::interstitialAfterLevel = false;
            break;
        case 1:
            GameState::interstitialBeforeLevel = false;
            GameState::interstitialAfterLevel = true;
            break;
        case 2:
            GameState::interstitialBeforeLevel = true;
            GameState::interstitialAfterLevel = true;
            break;
        default:
            break;  // an unknown position leaves both as they were
    }
    GameState::freeCoinsDesignVersion = D::GetIntOrDefault("FreeCoinsDesignVersion");
    GameState::freeCoinsReward = D::GetIntOrDefault("FreeCoinsRewardValue");
    GameState::reviveLimit = D::GetIntOrDefault("ReviveNumber");
    GameState::freeCoinsAdIntervalMinutes = D::GetIntOrDefault("FreeCoinsAdIntervalInMinutes");
    GameState::streakDailyReward = D::GetIntOrDefault("StreakDailyReward");
    GameState::streakWeeklyReward = D::GetIntOrDefault("StreakWeeklyReward");
    GameState::priceCharlieHospital = D::GetIntOrDefault("UnlockPrices_Charlie_Hospital");
    GameState::priceGoodBoySchool = D::GetIntOrDefault("UnlockPrices_GoodBoy_School");
    GameState::priceTrickOrTreat = D::GetIntOrDefault("UnlockPrices_TrickOrTreat");
    GameState::priceDoubleTrouble = D::GetIntOrDefault("UnlockPrices_DoubleTrouble");
    GameState::pricePixel = D::GetIntOrDefault("UnlockPrices_Pixel");
    GameState::priceEndless = D::GetIntOrDefault("UnlockPrices_Endless");
    GameState::priceWitch = D::GetIntOrDefault("UnlockPrices_Witch");
    GameState::immersivePrice = D::GetIntOrDefault("UnlockPrices_Immersive");
    GameState::gameplayRewardsEndless = D::GetIntOrDefault("GameplayRewardsEndless");
    GameState::gameplayRewardsTrickOrTreat = D::GetIntOrDefault("GameplayRewardsTrickOrTreat");
    GameState::adsDisabled = D::GetStringOrDefault("DisableAdsOnVersion") == version;
    GameState::showNewContentButton = D::GetIntOrDefault("ShowNewContentButton") == 1;
    const bool attConsentOnVersion = D::GetStringOrDefault("DisableATTConsentOnVersion") == version;
    GameState::attConsentDisabled =
        D::GetIntOrDefault("DisableATTConsentGLOBAL") == 1 || attConsentOnVersion;
    const bool attPreConsentOnVersion =
        D::GetStringOrDefault("DisableATTPreConsentOnVersion") == version;
    GameState::attPreConsentDisabled =
        D::GetIntOrDefault("DisableATTPreConsentGLOBAL") == 1 || attPreConsentOnVersion;
    GameState::attPreConsentVariant = D::GetIntOrDefault("ATTPreConsentVariant");
    GameState::gdprConsentVariant = D::GetIntOrDefault("GDPRconsentVariant");

    GameState::remoteConfigFetched = true;
}

}  // namespace game
