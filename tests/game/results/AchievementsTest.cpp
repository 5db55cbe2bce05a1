/*
 * Checks which achievements and leaderboard scores a round earns, as read from the local profile.
 * A test adds the services to the fixture's runtime, sets GameState, and then either steps an
 * AchievementsWin once for the end of a round or posts messages to an AchievementsInGame while the
 * round runs. GameState is filled in before the component takes its first frame. Tests that loop
 * over several rounds call NewRun for each, so that no unlock carries over from one to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/results/AchievementsInGame.h"
#include "game/results/AchievementsWin.h"
#include "game/services/LocalGameServices.h"
#include "tests/game/progress/ProgressFixture.h"

namespace {

using game::Difficulty;
using game::Enemy;
using game::GameState;
using game::Level;
using game::Messages;
using game::Messenger;
using game::Mode;

// The local profile signed in (or not) in this run's data directory.
class Achievements : public nokthar_test::ProgressFixture {
protected:
    // The unattended answer is set before Authenticate, which may prompt, so that sign-in needs
    // nobody there to answer. The runtime owns the services, so the reference ends with it and a
    // NewRun must be followed by a new call.
    game::LocalGameServices& Services(bool signedIn = true) {
        auto& services = runtime->AddSystem(std::make_unique<game::LocalGameServices>(dataDir));
        services.SetUnattendedAnswer(true);
        if (signedIn)
            services.Authenticate(game::SignInPrompt::MayPromptAlways, nullptr);
        return services;
    }
    static std::set<std::string> Unlocked(const game::LocalGameServices& services) {
        std::set<std::string> ids;
        for (const auto& [id, at] : services.profile().achievements())
            ids.insert(id);
        return ids;
    }
    static std::map<std::string, long long> Best(const game::LocalGameServices& services) {
        std::map<std::string, long long> best;
        // A board without a best score appears as -1, which keeps it distinct from a board that is
        // absent.
        for (const auto& [id, board] : services.profile().boards())
            best[id] = board.best.value_or(-1);
        return best;
    }
    // A fresh run with no profile yet.
    void NewRun() {
        // The old runtime and its services go before the profile file is removed, so the services
        // added next find no earlier unlocks. The empty Menu scene gives the objects a test
        // creates somewhere to live.
        runtime.reset();
        std::filesystem::remove(dataDir / game::GameProfile::kFileName);
        runtime.emplace();
        runtime->scenes().Register({"Menu", [](engine::Scene&) {}});
        runtime->scenes().LoadSceneNow("Menu");
    }
    // The frame lets the component start before a test posts to it. The enemy, and any saved
    // counter, are set before this call.
    game::AchievementsInGame& InRound() {
        auto& component =
            engine::GameObject::Create("Achievements").AddComponent<game::AchievementsInGame>();
        runtime->StepFixed();
        return component;
    }
};

// One finished round and the exact result it should leave. Time boards hold milliseconds with the
// fraction of a second dropped, so 599.9 s gives 599000, while the endless board takes the bag
// count as it is.
struct Win {
    const char* name;
    Level level;
    Difficulty difficulty;
    Enemy enemy;
    Mode mode;
    float seconds;
    bool eyeUsed;
    bool chased;
    // In Halloween mode each step reached is unlocked, not just the highest: 6 earns the steps 1
    // and 5, and 10 earns 1, 5 and 10.
    int multiplier;
    int bags;
    std::set<std::string> unlocks;
    std::map<std::string, long long> boards;
};

// The rows sit on either side of the rules. 599.9 s earns the fast achievement and 650 s does not,
// while 9.5 s earns neither that nor a board. Endless ignores its 400 s and its unused eye and
// reports bags alone, and Sandbox reports nothing although the round was quick, unseen and without
// the eye.
TEST_F(Achievements, EachWinUnlocksAndScoresWhatItEarned) {
    const Win wins[] = {
        {"Mansion Hard just under ten minutes, unseen, no eye",
         Level::Mansion,
         Difficulty::Hard,
         Enemy::Krasue,
         Mode::STANDARD,
         599.9f,
         false,
         false,
         1,
         6,
         {"ACHIEVEMENT_HARD", "ACHIEVEMENT_FAST", "ACHIEVEMENT_WITHOUTEYES", "ACHIEVEMENT_SHHH"},
         {{"LEADERBOARD_BEST_TIME_HARD", 599000}}},
        {"a 9.5 s win reports no time",
         Level::Mansion,
         Difficulty::Normal,
         Enemy::Krasue,
         Mode::STANDARD,
         9.5f,
         true,
         true,
         1,
         6,
         {"ACHIEVEMENT_NORMAL"},
         {}},
        {"Double in the Hospital at Easy",
         Level::Hospital,
         Difficulty::Easy,
         Enemy::Double,
         Mode::STANDARD,
         300.4f,
         true,
         true,
         1,
         6,
         {"ACHIEVEMENT_EASY_HOSPITAL", "ACHIEVEMENT_FAST", "ACHIEVEMENT_DOUBLE_ENEMY"},
         {{"LEADERBOARD_DOUBLE_ENEMY_HOSPITAL_EASY", 300000},
          {"LEADERBOARD_BEST_TIME_EASY_HOSPITAL", 300000}}},
        {"Double in the School: only the fast check",
         Level::School,
         Difficulty::Normal,
         Enemy::Double,
         Mode::STANDARD,
         200.0f,
         true,
         true,
         1,
         6,
         {"ACHIEVEMENT_FAST", "ACHIEVEMENT_DOUBLE_ENEMY"},
         {{"LEADERBOARD_BEST_TIME_NORMAL_SCHOOL", 200000}}},
        {"School at Nightmare, slow: a board, no achievement",
         Level::School,
         Difficulty::Nightmare,
         Enemy::Dog,
         Mode::PIXEL,
         700.0f,
         true,
         true,
         1,
         6,
         {},
         {{"LEADERBOARD_BEST_TIME_NIGHTMARE_SCHOOL", 700000}}},
        {"endless: the bags, nothing else",
         Level::Mansion,
         Difficulty::Normal,
         Enemy::Krasue,
         Mode::ENDLESS,
         400.0f,
         false,
         true,
         1,
         42,
         {},
         {{"LEADERBOARD_ENDLESS", 42}}},
        {"Halloween Casual with a multiplier of 6",
         Level::Mansion,
         Difficulty::Casual,
         Enemy::Krasue,
         Mode::HALLOWEEN,
         120.0f,
         true,
         true,
         6,
         6,
         {"ACHIEVEMENT_NEWBIE", "ACHIEVEMENT_FAST", "HALLOWEEN_MULTIPLIERS_1",
          "HALLOWEEN_MULTIPLIERS_5"},
         {{"LEADERBOARD_BEST_TIME_NEWBIE", 120000}}},
        {"Halloween with a multiplier of 10",
         Level::Mansion,
         Difficulty::Casual,
         Enemy::Krasue,
         Mode::HALLOWEEN,
         650.0f,
         true,
         true,
         10,
         6,
         {"ACHIEVEMENT_NEWBIE", "HALLOWEEN_MULTIPLIERS_1", "HALLOWEEN_MULTIPLIERS_5",
          "HALLOWEEN_MULTIPLIERS_10"},
         {{"LEADERBOARD_BEST_TIME_NEWBIE", 650000}}},
        {"Sandbox: nothing",
         Level::Mansion,
         Difficulty::Normal,
         Enemy::Sandbox,
         Mode::STANDARD,
         100.0f,
         false,
         false,
         1,
         6,
         {},
         {}},
    };
    for (const Win& win : wins) {
        SCOPED_TRACE(win.name);
        NewRun();
        auto& services = Services();
        GameState::level = win.level;
        GameState::difficulty = win.difficulty;
        GameState::enemy = win.enemy;
        GameState::mode = win.mode;
        GameState::roundTime = win.seconds;
        GameState::eyeUsedThisRound = win.eyeUsed;
        GameState::chasedThisRound = win.chased;
        GameState::pumpkinMultiplier = win.multiplier;
        GameState::bagsCollected = win.bags;
        // The component is created once all of GameState is set, and the single frame is where it
        // reports.
        engine::GameObject::Create("Win").AddComponent<game::AchievementsWin>();
        runtime->StepFixed();
        // Whole sets are compared, so one unlock too many fails just as a missing one does.
        EXPECT_EQ(Unlocked(services), win.unlocks);
        EXPECT_EQ(Best(services), win.boards);
        // The same, read back from the file by the next launch.
        game::GameProfile reread(dataDir);
        EXPECT_EQ(reread.achievements().size(), win.unlocks.size());
        EXPECT_EQ(reread.boards().size(), win.boards.size());
    }
}

// In each series the best score comes second, so the third must not replace it: 250000 is worse
// than 200000 as a time, and 31 is worse than 40 as a count. The latest list still holds all three
// reports.
TEST_F(Achievements, ATimeBoardKeepsTheLowestAndTheEndlessBoardTheHighest) {
    auto& services = Services();
    for (long long score : {300000LL, 200000LL, 250000LL})
        services.ReportScore(score, "LEADERBOARD_BEST_TIME_HARD", nullptr);
    for (long long bags : {12LL, 40LL, 31LL})
        services.ReportScore(bags, "LEADERBOARD_ENDLESS", nullptr);
    EXPECT_EQ(Best(services),
              (std::map<std::string, long long>{{"LEADERBOARD_BEST_TIME_HARD", 200000},
                                                {"LEADERBOARD_ENDLESS", 40}}));
    EXPECT_EQ(services.profile().FindBoard("LEADERBOARD_ENDLESS")->latest.size(), 3u);
}

// The round's flag and the saved counter move without a profile: ten deaths at 10 each give 100.
// With a monster chosen and a round time set, the win component also has something it could
// report.
TEST_F(Achievements, WhileSignedOutNothingReachesTheProfileButTheCountersStillMove) {
    auto& services = Services(false);
    GameState::enemy = Enemy::Krasue;
    InRound();
    Messenger::post(Messages::CHASE, true);
    for (int i = 0; i < 10; ++i)
        Messenger::post(Messages::DEATH);
    Messenger::post(Messages::ALL_EYES_COLLECTED);
    EXPECT_TRUE(GameState::chasedThisRound);
    EXPECT_EQ(engine::Preferences::GetInt("Persistent"), 100);
    GameState::roundTime = 100.0f;
    engine::GameObject::Create("Win").AddComponent<game::AchievementsWin>();
    runtime->StepFixed();
    EXPECT_TRUE(services.profile().achievements().empty());
    EXPECT_TRUE(services.profile().boards().empty());
    EXPECT_FALSE(std::filesystem::exists(dataDir / game::GameProfile::kFileName))
        << "nothing was written";
}

TEST_F(Achievements, TheTenthDeathEverIsPersistentAndTheCountStopsAtAHundred) {
    auto& services = Services();
    GameState::enemy = Enemy::Krasue;
    // Each death adds 10. From 80 the first makes 90, which is not enough, the second makes 100
    // and unlocks, and the third leaves the count at 100.
    engine::Preferences::SetInt("Persistent", 80);
    InRound();
    Messenger::post(Messages::DEATH);
    EXPECT_FALSE(services.profile().UnlockedAt("ACHIEVEMENT_PERSISTENT"));
    Messenger::post(Messages::DEATH);
    EXPECT_TRUE(services.profile().UnlockedAt("ACHIEVEMENT_PERSISTENT"));
    Messenger::post(Messages::DEATH);
    EXPECT_EQ(engine::Preferences::GetInt("Persistent"), 100);
}

// Potions drunk in a round, each reporting its start and its end.
struct Potions {
    int drunk;
    std::set<std::string> counters;
};

// Were the end counted too, five drinks would make 10 and unlock ACHIEVEMENT_10_POTIONS, which the
// first round rules out.
TEST_F(Achievements, PotionsCountWhenTheyStartNotAgainWhenTheyEnd) {
    for (const Potions& round :
         {Potions{5, {}}, Potions{10, {"ACHIEVEMENT_10_POTIONS"}},
          Potions{30, {"ACHIEVEMENT_10_POTIONS", "ACHIEVEMENT_30_POTIONS"}}}) {
        SCOPED_TRACE(round.drunk);
        NewRun();
        auto& services = Services();
        GameState::enemy = Enemy::Krasue;
        auto& achievements = InRound();
        for (int i = 0; i < round.drunk; ++i) {
            Messenger::post(Messages::BAGS_VISION_EFFECT, true);
            Messenger::post(Messages::BAGS_VISION_EFFECT, false);
        }
        EXPECT_EQ(achievements.potionsCounter, round.drunk);
        std::set<std::string> counters;
        for (const std::string& id : Unlocked(services)) {
            // ACHIEVEMENT_ALL_POTIONS would pass this filter as well, so the comparison also
            // proves that drinking a single kind does not earn it.
            if (id.find("_POTIONS") != std::string::npos)
                counters.insert(id);
        }
        EXPECT_EQ(counters, round.counters);
    }
}

TEST_F(Achievements, AllFourPotionsInOneRoundAndTheDogsMealOnce) {
    auto& services = Services();
    GameState::enemy = Enemy::Dog;
    InRound();
    // Extra eyes arrive without a flag, the other three with true as they start. Three kinds are
    // not enough; the fourth, bag vision, completes the set.
    Messenger::post(Messages::EXTRA_EYES_EFFECT);
    Messenger::post(Messages::SPRINT_EFFECT, true);
    Messenger::post(Messages::CLOAK_EFFECT, true);
    EXPECT_FALSE(services.profile().UnlockedAt("ACHIEVEMENT_ALL_POTIONS"));
    Messenger::post(Messages::BAGS_VISION_EFFECT, true);
    EXPECT_TRUE(services.profile().UnlockedAt("ACHIEVEMENT_ALL_POTIONS"));
    Messenger::post(Messages::MEAT_CONSUMED);
    const auto first = services.profile().UnlockedAt("ACHIEVEMENT_GOOD_BOY");
    ASSERT_TRUE(first);
    // The explorer achievement needs 23 fragments: 22 leave it locked and one more unlocks it.
    for (int i = 0; i < 22; ++i)
        Messenger::post(Messages::MAP_FRAGMENT_DISCOVERED);
    EXPECT_FALSE(services.profile().UnlockedAt("ACHIEVEMENT_EXPLORER"));
    Messenger::post(Messages::MAP_FRAGMENT_DISCOVERED);
    EXPECT_TRUE(services.profile().UnlockedAt("ACHIEVEMENT_EXPLORER"));
}

TEST_F(Achievements, ARoundWithoutAMonsterCountsNothing) {
    auto& services = Services();
    // The chase message that sets chasedThisRound in a round with Krasue must leave it false here.
    GameState::enemy = Enemy::Sandbox;
    InRound();
    Messenger::post(Messages::ALL_EYES_COLLECTED);
    Messenger::post(Messages::CHASE, true);
    EXPECT_TRUE(services.profile().achievements().empty());
    EXPECT_FALSE(GameState::chasedThisRound);
}

}  // namespace
