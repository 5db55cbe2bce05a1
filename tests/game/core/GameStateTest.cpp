#include <gtest/gtest.h>

#include <chrono>

#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"

namespace {

using game::GameState;

// The preferences are the in-memory store here; each case starts from an empty key and cache.
class DynamicJoystickSetting : public ::testing::Test {
protected:
    DynamicJoystickSetting() {
        engine::Preferences::DeleteKey(GameState::kDynamicJoystickKey);
        GameState::dynamicJoystickEnabled.reset();
    }
    ~DynamicJoystickSetting() override {
        engine::Preferences::DeleteKey(GameState::kDynamicJoystickKey);
        GameState::dynamicJoystickEnabled.reset();
    }
};

TEST_F(DynamicJoystickSetting, IsOffWhenNeverChosen) {
    EXPECT_FALSE(GameState::GetDynamicJoystickEnabled());
    ASSERT_TRUE(GameState::dynamicJoystickEnabled.has_value());
    EXPECT_FALSE(engine::Preferences::HasKey(GameState::kDynamicJoystickKey));  // reads only
}

TEST_F(DynamicJoystickSetting, FirstReadLoadsThePreferenceThenTheCacheAnswers) {
    struct Case {
        int stored;
        bool expected;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {  // only 1 means on
        GameState::dynamicJoystickEnabled.reset();
        engine::Preferences::SetInt(GameState::kDynamicJoystickKey, c.stored);
        EXPECT_EQ(GameState::GetDynamicJoystickEnabled(), c.expected) << "stored " << c.stored;
        engine::Preferences::SetInt(GameState::kDynamicJoystickKey, c.expected ? 0 : 1);
        EXPECT_EQ(GameState::GetDynamicJoystickEnabled(), c.expected) << "cache, " << c.stored;
    }
}

TEST_F(DynamicJoystickSetting, WriteStoresPreferenceAndCache) {
    GameState::SetDynamicJoystickEnabled(true);
    EXPECT_EQ(engine::Preferences::GetInt(GameState::kDynamicJoystickKey, -1), 1);
    EXPECT_EQ(GameState::dynamicJoystickEnabled, true);
    GameState::SetDynamicJoystickEnabled(false);
    EXPECT_EQ(engine::Preferences::GetInt(GameState::kDynamicJoystickKey, -1), 0);
    GameState::dynamicJoystickEnabled.reset();
    EXPECT_FALSE(GameState::GetDynamicJoystickEnabled());
}

TEST(GameStateDefaults, FirstFreeCoinsVideoIsAvailableAtOnce) {
    const auto now = std::chrono::system_clock::now();
    EXPECT_LE(GameState::nextFreeCoinsAdTime, now - std::chrono::seconds(10));
    EXPECT_GT(GameState::nextFreeCoinsAdTime, now - std::chrono::minutes(10));
}

}  // namespace
