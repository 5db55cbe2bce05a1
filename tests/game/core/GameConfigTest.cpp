/*
 * Checks the tables that give a round its bags, best time key and enemy speeds. GameConfig is
 * asked directly for single rows, while LevelConfig is built from a difficulty, level, platform
 * and enemy and must carry the same answers together. Sample rows are compared through two
 * parameterized suites, and separate tests cover rules that span rows, such as distinct keys. The
 * last tests go through combinations with no row, which must throw a ConfigLookupError that names
 * the table and the keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ConfigLookupError.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelConfig.h"

namespace {

using game::BagsPerFloor;
using game::ConfigLookupError;
using game::Difficulty;
using game::Enemy;
using game::EnemySpeed;
using game::GameConfig;
using game::Level;
using game::LevelConfig;
using game::Platform;

// Loops over this list are meant to cover the whole difficulty axis, so a new difficulty belongs
// here too.
constexpr Difficulty kDifficulties[] = {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal,
                                        Difficulty::Hard, Difficulty::Nightmare};
constexpr Enemy kEnemies[] = {Enemy::Krasue,  Enemy::Charlie, Enemy::Dog,  Enemy::Custom,
                              Enemy::Sandbox, Enemy::Double,  Enemy::Witch};

// One round with the bags laid out on its floors, the number the player must collect and the key
// its best time is stored under.
struct RoundCase {
    Level level;
    Difficulty difficulty;
    BagsPerFloor bagsOnFloors;
    int bagsToCollect;
    const char* bestTimeKey;
};

class LevelConfigTable : public ::testing::TestWithParam<RoundCase> {};

TEST_P(LevelConfigTable, CarriesTheBagsAndKeyOfItsLevelAndDifficulty) {
    const RoundCase& round = GetParam();
    // Platform and enemy stay the same for all rows: they are needed to pick a speed, but the bags
    // and the key must come from level and difficulty alone.
    LevelConfig config(round.difficulty, round.level, Platform::Mobile, Enemy::Krasue);
    EXPECT_EQ(config.GetBagsToActivate(), round.bagsOnFloors);
    EXPECT_EQ(config.GetBagsToCollect(), round.bagsToCollect);
    EXPECT_EQ(config.GetBestScorePrefKey(), round.bestTimeKey);
    EXPECT_EQ(config.level, round.level);
    EXPECT_EQ(config.difficulty, round.difficulty);
}

// In each row the floors hold at least as many bags as are asked for. Hospital on Easy lays out 7
// + 5 + 7 = 19 for 12, while on Hard 12 + 6 + 12 = 30 are all needed. Keep that when changing a
// row, or the round could not be won.
INSTANTIATE_TEST_SUITE_P(
    Rounds, LevelConfigTable,
    ::testing::Values(
        RoundCase{Level::Mansion, Difficulty::Casual, {12, 6, 12}, 6, "MANSION_CASUAL_TIME"},
        RoundCase{Level::Mansion, Difficulty::Nightmare, {12, 6, 12}, 30, "MANSION_NIGHTMARE_TIME"},
        RoundCase{Level::Hospital, Difficulty::Casual, {8, 6, 8}, 6, "HOSPITAL_CASUAL_TIME"},
        RoundCase{Level::Hospital, Difficulty::Easy, {7, 5, 7}, 12, "HOSPITAL_EASY_TIME"},
        RoundCase{Level::Hospital, Difficulty::Normal, {10, 6, 9}, 20, "HOSPITAL_NORMAL_TIME"},
        RoundCase{Level::Hospital, Difficulty::Hard, {12, 6, 12}, 30, "HOSPITAL_HARD_TIME"},
        RoundCase{
            Level::Hospital, Difficulty::Nightmare, {12, 6, 12}, 30, "HOSPITAL_NIGHTMARE_TIME"},
        RoundCase{Level::School, Difficulty::Easy, {9, 12, 9}, 12, "SCHOOL_EASY_TIME"},
        RoundCase{Level::School, Difficulty::Hard, {9, 12, 9}, 30, "SCHOOL_HARD_TIME"}));

TEST(LevelConfig, StoresMobileWhateverPlatformPickedTheSpeed) {
    // The platform argument picks the speed row and is then not kept, so the speed is the only
    // trace of it.
    LevelConfig config(Difficulty::Hard, Level::School, Platform::PC, Enemy::Krasue);
    EXPECT_EQ(config.platform, Platform::Mobile);
    EXPECT_EQ(config.GetEnemySpeed(), (EnemySpeed{5.0f, 7.0f}));  // the PC row, not Mobile's
}

TEST(LevelConfig, HardAndNightmareAskForThirtyBagsOnEveryLevel) {
    for (Level level : {Level::Mansion, Level::Hospital, Level::School}) {
        for (Difficulty difficulty : {Difficulty::Hard, Difficulty::Nightmare}) {
            // Charlie here, where the table above uses Krasue: the number of bags must not depend
            // on the monster.
            LevelConfig config(difficulty, level, Platform::Mobile, Enemy::Charlie);
            EXPECT_EQ(config.GetBagsToCollect(), 30)
                << ToString(level) << " " << ToString(difficulty);
        }
    }
}

TEST(GameConfig, HasFifteenDistinctBestTimeKeys) {
    std::vector<std::string> keys;
    for (Level level : {Level::Mansion, Level::Hospital, Level::School}) {
        for (Difficulty difficulty : kDifficulties)
            keys.push_back(GameConfig::GetBestScorePrefKey(difficulty, level));
    }
    // std::unique only compares neighbours, so equal keys have to be sorted next to each other
    // first. With no duplicates it returns the end of the range.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end());
    // Three levels times five difficulties. Two rounds sharing a key would overwrite each other's
    // best time.
    EXPECT_EQ(keys.size(), 15u);
}

// One lookup and its expected pair, patrol speed first and chase speed second.
struct SpeedCase {
    Platform platform;
    Enemy enemy;
    Difficulty difficulty;
    EnemySpeed speed;
};

class EnemySpeedTable : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(EnemySpeedTable, GivesPatrolAndChaseSpeed) {
    const SpeedCase& row = GetParam();
    EXPECT_EQ(GameConfig::GetEnemySpeed(row.platform, row.enemy, row.difficulty), row.speed);
}

// The rows mix platforms, monsters and difficulties, and in each the chase is faster than the
// patrol. Charlie on Mobile has figures of his own: 0.6 and 1.1 on Casual, against 0.5 and 1.0 for
// Krasue.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnemySpeedTable,
    ::testing::Values(
        SpeedCase{Platform::Mobile, Enemy::Krasue, Difficulty::Casual, {0.5f, 1.0f}},
        SpeedCase{Platform::Mobile, Enemy::Sandbox, Difficulty::Normal, {1.5f, 2.5f}},
        SpeedCase{Platform::Mobile, Enemy::Double, Difficulty::Hard, {3.0f, 4.5f}},
        SpeedCase{Platform::Mobile, Enemy::Witch, Difficulty::Nightmare, {3.5f, 5.5f}},
        SpeedCase{Platform::Mobile, Enemy::Custom, Difficulty::Easy, {1.0f, 1.7f}},
        SpeedCase{Platform::Mobile, Enemy::Charlie, Difficulty::Casual, {0.6f, 1.1f}},
        SpeedCase{Platform::Mobile, Enemy::Charlie, Difficulty::Nightmare, {4.2f, 6.2f}},
        SpeedCase{Platform::PC, Enemy::Krasue, Difficulty::Easy, {2.5f, 4.5f}},
        SpeedCase{Platform::PC, Enemy::Witch, Difficulty::Nightmare, {6.0f, 8.0f}},
        SpeedCase{Platform::PC, Enemy::Charlie, Difficulty::Normal, {1.7f, 2.5f}},
        SpeedCase{Platform::PC, Enemy::Dog, Difficulty::Hard, {3.0f, 4.5f}}));

// Every combination the tables leave out must fail loudly and say which one it was.
TEST(GameConfig, MissingCombinationsThrowNamingTableAndKeys) {
    // Runs a lookup that must fail and looks for the table and the key inside the message, so the
    // wording around them is free to change. A lookup that answers is reported as a failure; an
    // exception of another type leaves the lambda and fails the test.
    auto expectThrow = [](auto lookup, const std::string& table, const std::string& key) {
        try {
            lookup();
            ADD_FAILURE() << table << " answered for " << key;
        } catch (const ConfigLookupError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(table));
            EXPECT_THAT(error.what(), ::testing::HasSubstr(key));
        }
    };
    for (Difficulty difficulty : kDifficulties) {
        expectThrow([&] { GameConfig::GetBagsToActivate(Level::Metro, difficulty); },
                    "bagsToActivateConfig", "level Metro");
        expectThrow([&] { GameConfig::GetBestScorePrefKey(difficulty, Level::Metro); },
                    "bestScorePrefKey", "level Metro");
        // Metro has neither bags nor a best time key. The message names the bags table, so the
        // constructor must look up the bags before the key.
        expectThrow([&] { LevelConfig(difficulty, Level::Metro, Platform::Mobile, Enemy::Krasue); },
                    "bagsToActivateConfig", "Metro");
        // Switch has no speed for any monster in the list, so the expected text stops before the
        // difficulty.
        for (Enemy enemy : kEnemies) {
            expectThrow([&] { GameConfig::GetEnemySpeed(Platform::Switch, enemy, difficulty); },
                        "enemySpeed", "platform Switch, enemy " + std::string(ToString(enemy)));
        }
        for (Enemy enemy : {Enemy::Custom, Enemy::Sandbox, Enemy::Double}) {
            // Gives for example: platform PC, enemy Custom, difficulty Casual. On Mobile the same
            // three monsters do have speeds.
            const std::string key = "platform PC, enemy " + std::string(ToString(enemy)) +
                                    ", difficulty " + std::string(ToString(difficulty));
            expectThrow([&] { GameConfig::GetEnemySpeed(Platform::PC, enemy, difficulty); },
                        "enemySpeed", key);
            // The Mansion has bags and keys for these difficulties, so the speed lookup is the one
            // that fails inside the constructor.
            expectThrow([&] { LevelConfig(difficulty, Level::Mansion, Platform::PC, enemy); },
                        "enemySpeed", key);
        }
    }
}

TEST(GameConfig, LookupErrorIsAnOutOfRange) {
    // The cast makes a difficulty without a row. EXPECT_THROW also accepts derived types, so
    // callers may catch the standard exception without knowing the game's own.
    EXPECT_THROW(GameConfig::GetBagsToCollect(static_cast<Difficulty>(7)), std::out_of_range);
}

}  // namespace
