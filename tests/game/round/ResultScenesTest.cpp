/*
 * Checks which scene follows a finished round, how its time is written, and that the chain of
 * scenes really runs from the outro to the win screen and back into a level. The first two tests
 * call the flow's static functions without an engine; the last one registers the scenes and lets
 * the runtime step through them.
 */
#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "game/core/MyScenes.h"
#include "game/scenes/ResultScenesFlow.h"
#include "game/scenes/StandInScenes.h"
#include "game/shell/chat/ChatScenes.h"

namespace {

using game::GameState;
using game::MyScenes;
using game::ResultScenesFlow;

// The flow reads two flags, the door first. The menu flag is lowered only when it decides the
// scene: without the door it goes from true to false, with the door it is left as it was.
TEST(ResultScenesFlowTest, PostGameSceneFollowsHowTheRoundEnded) {
    struct Case {
        bool exitedThroughDoor;
        bool quitToMenu;
        const char* scene;
        bool quitAfter;
    };
    const Case cases[] = {
        {true, false, MyScenes::WIN, false},
        {true, true, MyScenes::WIN, true},  // the door wins even with the flag up
        {false, true, MyScenes::MENU_LOADER, false},
        {false, false, MyScenes::GAME_OVER, false},
    };
    for (const Case& c : cases) {
        GameState::exitedThroughDoor = c.exitedThroughDoor;
        GameState::quitToMenu = c.quitToMenu;
        EXPECT_STREQ(ResultScenesFlow::SceneAfterPostGameAd(), c.scene);
        EXPECT_EQ(GameState::quitToMenu, c.quitAfter);
    }
    // These flags are static and no fixture resets them here, so they are put back for the tests
    // that follow.
    GameState::exitedThroughDoor = false;
    GameState::quitToMenu = false;
}

TEST(ResultScenesFlowTest, RoundTimeShowsMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are cut, not rounded, so 59.99 stays "00:59". Minutes wrap at the hour: 3660 s is
    // 61 minutes and shows as "01:00". Negative time shows as zero.
    for (const Case& c : {Case{0.0f, "00:00"}, Case{75.4f, "01:15"}, Case{59.99f, "00:59"},
                          Case{3660.0f, "01:00"}, Case{-3.0f, "00:00"}})
        EXPECT_EQ(ResultScenesFlow::FormatRoundTime(c.seconds), c.shown) << c.seconds;
}

class ResultScenesTest : public RoundFixture {};

TEST_F(ResultScenesTest, WonRoundPassesThroughToTheWinScreenAndPlaysAgain) {
    // An unattended run: the story chats go straight on.
    runtime.scenes().Register({MyScenes::OUTRO, game::BuildOutroScene});
    runtime.scenes().Register({MyScenes::INTRO, game::BuildIntroScene});
    runtime.scenes().Register({MyScenes::LOADING, game::BuildLoadingStandIn});
    runtime.scenes().Register(
        {MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL, game::BuildPostGameAdStandIn});
    runtime.scenes().Register({MyScenes::WIN, [](engine::Scene&) {}});
    runtime.scenes().Register({MyScenes::GAME_OVER, [](engine::Scene&) {}});
    runtime.scenes().Register({MyScenes::MENU_LOADER, [](engine::Scene&) {}});
    runtime.scenes().Register(
        {MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL, game::BuildPreGameAdStandIn});
    runtime.scenes().Register({"Mansion", [](engine::Scene&) {}});

    // This flag is what makes the scene after the ad the win screen instead of the game over
    // screen.
    GameState::exitedThroughDoor = true;
    GameState::roundTime = 75.4f;
    GameState::bagsCollected = 6;
    runtime.scenes().LoadSceneNow(MyScenes::OUTRO);
    // Each scene on the way hands over to the next as frames run, so five frames have to cover the
    // whole chain.
    runtime.StepFrames(5);
    EXPECT_EQ(runtime.scenes().GetActiveScene()->name(), MyScenes::WIN);

    ResultScenesFlow::PlayAgain();
    runtime.StepFrames(5);
    EXPECT_EQ(runtime.scenes().GetActiveScene()->name(), "Mansion");
    EXPECT_EQ(GameState::level, game::Level::Mansion);
}

}  // namespace
