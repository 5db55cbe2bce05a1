/*
 * Checks how a round lays out its money bags and what taking them does: each test builds a small
 * house scene, runs a frame and then looks at the bags or taps them directly. Results are read
 * from the bags themselves, from the house's manager and from the log of messages on the bus.
 * GameState is static, so a test that needs another level, difficulty or mode sets it before the
 * scene is built. Time advances by stepped frames, which lets the cooldown test place its checks
 * around exact seconds.
 */
#include <gtest/gtest.h>

#include <set>

#include "BagLevel.h"
#include "RoundFixture.h"
#include "engine/physics/Collider.h"
#include "engine/text/Localization.h"

namespace {

using game::Difficulty;
using game::GameState;
using game::Level;
using game::Mode;

class MoneyBagsTest : public RoundFixture {
protected:
    // The builder is stored with the registered scene, so it takes its own copy of the spots. They
    // are given per floor, lowest index first.
    void Play(const std::array<int, 3>& spots) {
        Level([this, spots](engine::Scene&) { house.Build(spots); });
        runtime.StepFrames(1);
    }
    // A tap as the interaction manager delivers it.
    static void Tap(game::MoneyBag& bag) {
        bag.TryInteract();
        EXPECT_FALSE(game::Interactable::isAnyActive) << "the bag keeps the interaction lock";
    }
    BagLevel house;
};

// One row reads: spots offered per floor, bags that must be active per floor, and the goal. For
// Casual in the Mansion 12 + 6 + 12 = 30 bags lie about but 6 are enough, while Hard asks for all
// 30.
struct QuotaCase {
    Level level;
    Difficulty difficulty;
    std::array<int, 3> spots;
    std::array<int, 3> active;
    int toCollect;
};

class BagQuotaTest : public MoneyBagsTest, public ::testing::WithParamInterface<QuotaCase> {};

TEST_P(BagQuotaTest, KeepsTheFloorQuotasOfTheLevelAndDifficulty) {
    const QuotaCase& round = GetParam();
    GameState::level = round.level;
    GameState::difficulty = round.difficulty;
    GameState::bagsCollected = 9;  // left from the last round
    Play(round.spots);
    EXPECT_EQ(house.ActivePerFloor(), round.active);
    EXPECT_EQ(house.manager->bagsToCollect, round.toCollect);
    EXPECT_EQ(GameState::bagsCollected, 0);
    ASSERT_EQ(log.objectives.size(), 1u);
    EXPECT_EQ(log.objectives[0], "0/" + std::to_string(round.toCollect));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BagQuotaTest,
    ::testing::Values(QuotaCase{Level::Mansion, Difficulty::Casual, {20, 20, 20}, {12, 6, 12}, 6},
                      QuotaCase{Level::Mansion, Difficulty::Hard, {20, 20, 20}, {12, 6, 12}, 30},
                      QuotaCase{Level::Hospital, Difficulty::Easy, {10, 10, 10}, {7, 5, 7}, 12},
                      QuotaCase{Level::School, Difficulty::Normal, {15, 15, 15}, {9, 12, 9}, 20},
                      // a floor short of spots is not made up by the others
                      QuotaCase{Level::Mansion, Difficulty::Casual, {20, 2, 20}, {12, 2, 12}, 6},
                      QuotaCase{Level::Mansion, Difficulty::Casual, {0, 0, 40}, {0, 0, 12}, 6}));

TEST_F(MoneyBagsTest, EachRoundPicksAFreshChoiceOfSpots) {
    std::set<std::set<float>> choices;
    for (int round = 0; round < 3; ++round) {
        // The builder below refers to this iteration's level, so each scene has a name of its own
        // and is loaded only while that level exists.
        BagLevel level;
        runtime.scenes().Register({"Round" + std::to_string(round), [&level](engine::Scene&) {
                                       level.Build({20, 20, 20});
                                   }});
        runtime.scenes().LoadSceneNow("Round" + std::to_string(round));
        runtime.StepFrames(1);
        // A spot is told apart by its x plus 100 per floor, so equal x positions on two floors
        // stay two entries: x = 3 on floor 2 becomes 203.
        std::set<float> chosen;
        for (game::MoneyBag* bag : level.ActiveBags())
            chosen.insert(bag->transform().position().x + 100.0f * BagLevel::FloorOf(*bag));
        // 30 is 12 + 6 + 12, the quota of the first case above. Two bags with the same key would
        // collapse in the set and make it smaller.
        EXPECT_EQ(chosen.size(), 30u);
        choices.insert(chosen);
    }
    // Equal choices collapse into one entry, so two different ones among the three rounds are
    // enough and a single chance repeat does not fail the test.
    EXPECT_GT(choices.size(), 1u);
}

TEST_F(MoneyBagsTest, SixBagsWakeTheMonsterOnceThenOpenTheWayOut) {
    Play({20, 20, 20});
    std::vector<game::MoneyBag*> bags = house.ActiveBags();
    for (int taken = 0; taken < 6; ++taken) {
        // Asked before each tap, so the way out is shown to be closed with 0 up to 5 bags taken.
        EXPECT_FALSE(house.manager->CanEscape());
        Tap(*bags[taken]);
        EXPECT_FALSE(bags[taken]->gameObject().activeSelf());
    }
    EXPECT_EQ(log.monsterActivated, 1);
    EXPECT_TRUE(house.manager->CanEscape());
    EXPECT_EQ(house.manager->bagsCollected, 6);
    EXPECT_EQ(GameState::bagsCollected, 6);
    // The sixth bag posts the call to escape in place of a "6/6", so six counters and one text
    // make seven posts.
    const std::vector<std::string> expected{
        "0/6", "1/6", "2/6", "3/6", "4/6", "5/6", engine::Tr("FindTheExitAndEscape")};
    EXPECT_EQ(log.objectives, expected);

    // A seventh bag is refused and stays where it is.
    Tap(*bags[6]);
    EXPECT_TRUE(bags[6]->gameObject().activeSelf());
    EXPECT_EQ(log.bagsFound, 6);
    // Exactly one entry also shows that the six accepted bags gave no feedback text.
    ASSERT_EQ(log.feedback.size(), 1u);
    EXPECT_EQ(log.feedback[0], engine::Tr("YouHaveEnough"));
    EXPECT_EQ(log.monsterActivated, 1);
}

TEST_F(MoneyBagsTest, EndlessBagsCountWithoutGoalOrMonster) {
    GameState::mode = Mode::ENDLESS;
    Play({20, 20, 20});
    std::vector<game::MoneyBag*> bags = house.ActiveBags();
    // Eight taps go two past the goal of six that a standard Casual round has, so a limit still in
    // force would show up as a refused bag.
    for (int taken = 0; taken < 8; ++taken)
        Tap(*bags[taken]);
    EXPECT_EQ(log.monsterActivated, 0);
    EXPECT_FALSE(house.manager->CanEscape());
    EXPECT_EQ(log.objectives.front(), "0");
    EXPECT_EQ(log.objectives.back(), "8");
}

TEST_F(MoneyBagsTest, HalloweenShowsSweetsInsteadOfBags) {
    for (Mode mode : {Mode::STANDARD, Mode::HALLOWEEN}) {
        GameState::mode = mode;
        BagLevel level;
        const std::string name = std::string(game::ToString(mode));
        runtime.scenes().Register({name, [&level](engine::Scene&) { level.Build({1, 0, 0}); }});
        runtime.scenes().LoadSceneNow(name);
        runtime.StepFrames(1);
        game::MoneyBag& bag = *level.bags[0];
        const bool halloween = mode == Mode::HALLOWEEN;
        EXPECT_EQ(BagLevel::MeshShown(bag), !halloween) << name;
        // The child is looked up in both modes without a null check, so it has to exist in both;
        // the mode decides only whether it is active.
        EXPECT_EQ(bag.gameObject().FindChild("treats")->activeSelf(), halloween) << name;
    }
}

TEST_F(MoneyBagsTest, EndlessBagReturnsAtTheFirstCheckAfterThePlayerLeftItsFloor) {
    GameState::mode = Mode::ENDLESS;
    Play({1, 0, 0});
    game::MoneyBag& bag = *house.bags[0];
    auto* collider = bag.gameObject().GetComponent<engine::Collider>();
    Tap(bag);
    // Unlike in a standard round, a taken bag stays active here; only its mesh and its collider
    // are switched off until it returns.
    EXPECT_TRUE(bag.gameObject().activeSelf());
    EXPECT_TRUE(bag.isCooldownActive);
    EXPECT_FALSE(BagLevel::MeshShown(bag));
    EXPECT_FALSE(collider->enabled());

    Tap(bag);  // still cooling down: not counted again
    EXPECT_EQ(log.bagsFound, 1);

    runtime.StepFrames(61 * 60);  // the player stays: the check at 60 s keeps it away
    EXPECT_TRUE(bag.isCooldownActive);

    house.player->transform().SetPosition({0.0f, BagLevel::kFloor1, 0.0f});
    runtime.StepFrames(58 * 60);  // 119 s: no check since the player left
    EXPECT_TRUE(bag.isCooldownActive);
    EXPECT_FALSE(BagLevel::MeshShown(bag));

    // Stepping from 119 s to 121 s leaves a second on either side of the check, so the one at 120
    // s falls inside this stretch.
    runtime.StepFrames(2 * 60);  // the check at 120 s finds the player upstairs
    EXPECT_FALSE(bag.isCooldownActive);
    EXPECT_TRUE(BagLevel::MeshShown(bag));
    EXPECT_TRUE(collider->enabled());
    Tap(bag);
    EXPECT_EQ(log.bagsFound, 2);
}

}  // namespace
