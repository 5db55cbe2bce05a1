/*
 * Starts a runtime on a hand-built configuration of negative values and checks that each tested
 * GameState field ends at 0, while a positive price beside them passes unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameState.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using game::GameState;

class RemoteValuesTest : public nokthar_test::AdsFixture {};

// A remote value below 0 and the GameState field it reaches.
struct Negative {
    const char* key;
    int* field;
};

TEST_F(RemoteValuesTest, PricesRewardsAndIntervalsBelowZeroCountAsZero) {
    const Negative cases[] = {
        {"FreeCoinsRewardValue", &GameState::freeCoinsReward},
        {"FreeCoinsAdIntervalInMinutes", &GameState::freeCoinsAdIntervalMinutes},
        {"ReviveNumber", &GameState::reviveLimit},
        {"StreakDailyReward", &GameState::streakDailyReward},
        {"UnlockPrices_Immersive", &GameState::immersivePrice},
        {"UnlockPrices_Charlie_Hospital", &GameState::priceCharlieHospital},
        {"GameplayRewardsEndless", &GameState::gameplayRewardsEndless},
    };
    std::string config = "{";
    // A comma goes before each entry but the first: at that point the text is only the opening
    // brace, with a size of 1. These entries are all -1000, so a field that took its value
    // unchecked would show it.
    for (const Negative& c : cases)
        config += std::string(config.size() > 1 ? "," : "") + "\"" + c.key + "\": -1000";
    config += R"(, "UnlockPrices_Pixel": 250})";
    NewRuntime(config);
    for (const Negative& c : cases)
        EXPECT_EQ(*c.field, 0) << c.key;
    EXPECT_EQ(GameState::pricePixel, 250) << "a sound value is kept";
}

}  // namespace
