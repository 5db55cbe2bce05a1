/*
 * Checks the parts of the static GameState that are read lazily or reset as a whole. The joystick
 * setting sits in two places, a stored preference and an optional cache: the first read fills the
 * cache, later reads answer from it, and a write updates both. The other tests cover the defaults
 * of a fresh launch and the reset that restores them.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"

namespace {

using game::GameState;

// The preferences are the in-memory store here; each case starts from an empty key and cache.
class DynamicJoystickSetting : public ::testing::Test {
protected:
    // Both places are cleared, before and after each test, because both outlive the fixture; a
    // cache left filled would hide the preference the next test stores.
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
    // The answer is cached even when no preference exists, so an unset key is not looked up again.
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
        // The preference is turned to the opposite behind the cache's back. For stored 2, read as
        // off, it becomes 1, so a second read of the preference would say on and fail the next
        // line.
        engine::Preferences::SetInt(GameState::kDynamicJoystickKey, c.expected ? 0 : 1);
        EXPECT_EQ(GameState::GetDynamicJoystickEnabled(), c.expected) << "cache, " << c.stored;
    }
}

TEST_F(DynamicJoystickSetting, WriteStoresPreferenceAndCache) {
    GameState::SetDynamicJoystickEnabled(true);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Preferences::GetInt(GameState::kDynamicJoystickKey, -1), 1);
    EXPECT_EQ(GameState::dynamicJoystickEnabled, true);
    GameState::SetDynamicJoystickEnabled(false);
    EXPECT_EQ(engine::Preferences::GetInt(GameState::kDynamicJoystickKey, -1), 0);
    // Emptying the cache forces a read of the preference, which shows that the 0 was really
    // stored.
    GameState::dynamicJoystickEnabled.reset();
    EXPECT_FALSE(GameState::GetDynamicJoystickEnabled());
}

TEST(GameStateDefaults, FirstFreeCoinsVideoIsAvailableAtOnce) {
    const auto now = std::chrono::system_clock::now();
    // The time must lie between ten seconds and ten minutes back. A range is needed because the
    // default was set before this test began.
    EXPECT_LE(GameState::nextFreeCoinsAdTime, now - std::chrono::seconds(10));
    EXPECT_GT(GameState::nextFreeCoinsAdTime, now - std::chrono::minutes(10));
}

// A round played, settings read, content unlocked and remote values applied: the reset leaves
// what a fresh launch starts with in every group.
TEST(GameStateDefaults, ResetToFreshLaunchUndoesEveryGroup) {
    // Each value differs from its default below, so a field the reset forgets shows up as a
    // failure.
    GameState::difficulty = game::Difficulty::Nightmare;
    GameState::lastPlayedStoreItem = game::StoreItems{};
    GameState::bagsCollected = 6;
    GameState::quitToMenu = true;
    GameState::playCounter = 12;
    GameState::soundVolume = 0.2f;
    GameState::charlieUnlocked = true;
    GameState::reviveLimit = 1;
    GameState::interstitialLoop = {false};
    GameState::nextFreeCoinsAdTime = std::chrono::system_clock::now() + std::chrono::hours(1);

    GameState::ResetToFreshLaunch();

    EXPECT_EQ(GameState::difficulty, game::Difficulty::Normal);
    // The optional settings must become empty, not merely get a default value, so that the next
    // read goes to the store again.
    EXPECT_FALSE(GameState::lastPlayedStoreItem.has_value());
    EXPECT_EQ(GameState::bagsCollected, 0);
    EXPECT_FALSE(GameState::quitToMenu);
    EXPECT_EQ(GameState::playCounter, 0);
    EXPECT_FALSE(GameState::soundVolume.has_value());
    EXPECT_FALSE(GameState::charlieUnlocked.has_value());
    EXPECT_EQ(GameState::reviveLimit, 99);
    EXPECT_EQ(GameState::interstitialLoop, std::vector<bool>(4, true));
    EXPECT_LE(GameState::nextFreeCoinsAdTime,
              std::chrono::system_clock::now() - std::chrono::seconds(10));
}

}  // namespace
