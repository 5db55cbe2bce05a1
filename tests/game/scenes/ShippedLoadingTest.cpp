// The loading screen the game shows before a round, opened the way the round road opens it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/core/Difficulty.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LoadingObjective.h"
#include "tests/support/FindInLoadedScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::Difficulty;

struct BagCount {
    int difficulty;  ///< the stored value, which may be one the table lacks
    const char* shown;
};

class ShippedLoading : public ::testing::TestWithParam<BagCount> {
protected:
    ~ShippedLoading() override { game::ShutdownGame(); }

    testsupport::GameTestEnvironment environment;  // first: a fresh launch's process-wide state
    testsupport::TemporaryDataDirectory data{"loading"};
    engine::Runtime runtime;
};

TEST_P(ShippedLoading, TellsTheMoneyBagsOfTheDifficulty) {
    game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
    game::GameState::difficulty = static_cast<Difficulty>(GetParam().difficulty);
    runtime.scenes().LoadSceneNow(game::MyScenes::LOADING);
    engine::GameObject* objective = testsupport::FindInLoadedScenes("ObjectivesMoneyBags");
    ASSERT_NE(objective, nullptr);
    ASSERT_NE(objective->GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(objective->GetComponent<engine::Text>()->text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, ShippedLoading,
    ::testing::Values(BagCount{0, "Money bags to find: 6"}, BagCount{1, "Money bags to find: 12"},
                      BagCount{2, "Money bags to find: 20"}, BagCount{3, "Money bags to find: 30"},
                      BagCount{4, "Money bags to find: 30"},
                      // Outside the table: the heading, no count.
                      BagCount{5, "Money bags to find: "}, BagCount{-1, "Money bags to find: "}));

}  // namespace
