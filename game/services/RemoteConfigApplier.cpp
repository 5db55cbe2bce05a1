/*
 * Turns remote configuration values into the GameState fields that the game reads. Each value
 * comes through RemoteConfigDefaults, which supplies the registered default if the remote one is
 * unusable. Apply then adds rules of its own, such as the lower bound of 0 or the comparison with
 * the running version, and raises the fetched flag at the end.
 */
#include "game/services/RemoteConfigApplier.h"

#include <string>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "game/core/GameState.h"
#include "game/services/RemoteConfigDefaults.h"

namespace game {

namespace {

// "1,0,1" -> true, false, true: only a part that is exactly "1" counts.
std::vector<bool> ParseLoop(const std::string& text) {
    // The result has at least one entry: an empty text gives a single false, and "1," gives true,
    // false. Blanks are not trimmed, so " 1" counts as false.
    std::vector<bool> loop;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // For the last part comma is npos, and the huge length that results is cut by substr at
        // the end of the text. In "1,0" the second round starts at 2 and takes "0".
        loop.push_back(text.substr(start, comma - start) == "1");
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return loop;
}

// A price, reward, count or interval below 0 would turn a purchase into a gift or a cool-down
// into none: it counts as 0.
int NonNegative(std::string_view key) {
    const int value = RemoteConfigDefaults::GetIntOrDefault(key);
    if (value >= 0)
        return value;
    spdlog::warn("remote configuration: \"{}\" of {} is below 0; using 0", key, value);
    return 0;
}

}  // namespace

void RemoteConfigApplier::Apply() {
    using D = RemoteConfigDefaults;
    const std::string& version = engine::Application::version();

    GameState::interstitialLoop = ParseLoop(D::GetStringOrDefault("DisplayEachRuns"));
    // The key works in reverse: 0 allows interstitials in the first session, any other number does
    // not.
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
    // Taken as it comes, without the lower bound that prices and rewards get.
    GameState::freeCoinsDesignVersion = D::GetIntOrDefault("FreeCoinsDesignVersion");
    GameState::freeCoinsReward = NonNegative("FreeCoinsRewardValue");
    GameState::reviveLimit = NonNegative("ReviveNumber");
    GameState::freeCoinsAdIntervalMinutes = NonNegative("FreeCoinsAdIntervalInMinutes");
    GameState::streakDailyReward = NonNegative("StreakDailyReward");
    GameState::streakWeeklyReward = NonNegative("StreakWeeklyReward");
    GameState::priceCharlieHospital = NonNegative("UnlockPrices_Charlie_Hospital");
    GameState::priceGoodBoySchool = NonNegative("UnlockPrices_GoodBoy_School");
    GameState::priceTrickOrTreat = NonNegative("UnlockPrices_TrickOrTreat");
    GameState::priceDoubleTrouble = NonNegative("UnlockPrices_DoubleTrouble");
    GameState::pricePixel = NonNegative("UnlockPrices_Pixel");
    GameState::priceEndless = NonNegative("UnlockPrices_Endless");
    GameState::priceWitch = NonNegative("UnlockPrices_Witch");
    GameState::immersivePrice = NonNegative("UnlockPrices_Immersive");
    GameState::gameplayRewardsEndless = NonNegative("GameplayRewardsEndless");
    GameState::gameplayRewardsTrickOrTreat = NonNegative("GameplayRewardsTrickOrTreat");
    // The whole text must match: "1.2" does not disable ads on version "1.2.0".
    GameState::adsDisabled = D::GetStringOrDefault("DisableAdsOnVersion") == version;
    GameState::showNewContentButton = D::GetIntOrDefault("ShowNewContentButton") == 1;
    const bool attConsentOnVersion = D::GetStringOrDefault("DisableATTConsentOnVersion") == version;
    // Either key is enough: the global one covers all versions, the other only the version it
    // names.
    GameState::attConsentDisabled =
        D::GetIntOrDefault("DisableATTConsentGLOBAL") == 1 || attConsentOnVersion;
    const bool attPreConsentOnVersion =
        D::GetStringOrDefault("DisableATTPreConsentOnVersion") == version;
    GameState::attPreConsentDisabled =
        D::GetIntOrDefault("DisableATTPreConsentGLOBAL") == 1 || attPreConsentOnVersion;
    GameState::attPreConsentVariant = D::GetIntOrDefault("ATTPreConsentVariant");
    GameState::gdprConsentVariant = D::GetIntOrDefault("GDPRconsentVariant");

    // Set last, so whoever sees the flag finds the fields filled. It tells that values were
    // applied, not that a fetch succeeded, since cached and default values pass through here too.
    GameState::remoteConfigFetched = true;
}

}  // namespace game
