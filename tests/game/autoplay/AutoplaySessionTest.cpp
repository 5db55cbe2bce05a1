/*
 * Drives an AutoplaySession frame by frame over tiny scenes and checks when a round ends, with
 * what outcome and whether another opens. Session() builds and begins a session whose callbacks
 * count the opened rounds and collect the ended ones; Play() then steps the runtime and reports
 * each frame to the session. The tests read the results from those shared fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/core/MyScenes.h"

namespace {

using game::RoundOutcome;

// A stand-in level with nothing but a player, and the scenes a round can end in.
class AutoplaySessionTest : public ::testing::Test {
protected:
    AutoplaySessionTest() {
        runtime.scenes().Register(
            {"Level", [](engine::Scene& scene) { scene.CreateObject("Player").SetTag("Player"); }});
        for (const char* name : {game::MyScenes::WIN, game::MyScenes::GAME_OVER, "Empty"})
            runtime.scenes().Register({name, [](engine::Scene&) {}});
    }

    // Replaces any earlier session, so one test can run several in turn; `ended` and `opened`
    // carry over unless the test clears them.
    game::AutoplaySession& Session(int rounds, float limit, const char* opens = "Level") {
        game::AutoplaySession::Settings settings;
        settings.rounds = rounds;
        settings.roundTimeLimit = limit;
        settings.startRound = [this, opens] {
            ++opened;
            runtime.scenes().LoadSceneNow(opens);
        };
        settings.roundEnded = [this](const game::AutoplayRound& round) { ended.push_back(round); };
        session.emplace(std::move(settings));
        session->Begin();
        return *session;
    }
    // Plays at 60 frames a second and stops early once the session has finished. The runtime steps
    // first, so AfterFrame sees the scene and the frame time that step produced.
    void Play(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !session->finished();
             ++frame) {
            runtime.StepFixed();
            session->AfterFrame(engine::Time::unscaledDeltaTime());
        }
    }

    // Declared before the session and so destroyed after it, since the session's startRound
    // callback loads scenes through this runtime.
    engine::Runtime runtime;
    std::optional<game::AutoplaySession> session;
    std::vector<game::AutoplayRound> ended;
    int opened = 0;
};

TEST_F(AutoplaySessionTest, ARoundThatNeverEndsIsTimedOutAndTheNextOneOpens) {
    Session(2, 3.0f);
    Play(2.0f);
    EXPECT_TRUE(ended.empty());
    ASSERT_NE(engine::GameObject::FindWithTag("Player"), nullptr);
    EXPECT_NE(engine::GameObject::FindWithTag("Player")->GetComponent<game::AutoplayPlayer>(),
              nullptr);
    // Brings the total to 3.5 s, just past the 3 s limit: the first round has ended and the second
    // is already open, but has not run out.
    Play(1.5f);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].outcome, RoundOutcome::TimedOut);
    EXPECT_NEAR(ended[0].seconds, 3.0f, 0.05f);
    EXPECT_EQ(opened, 2);
    Play(10.0f);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1].number, 2);
    EXPECT_TRUE(session->finished());
    EXPECT_EQ(opened, 2);  // no round past the last
}

TEST_F(AutoplaySessionTest, TheSceneAfterTheLevelEndsTheRound) {
    const std::pair<const char*, RoundOutcome> cases[] = {
        {game::MyScenes::WIN, RoundOutcome::Won}, {game::MyScenes::GAME_OVER, RoundOutcome::Lost}};
    for (const auto& [next, outcome] : cases) {
        // Both cases share one fixture, so the previous case's round must go or the size check
        // below would count two.
        ended.clear();
        Session(1, 600.0f);
        Play(1.0f);
        runtime.scenes().LoadScene(next);
        Play(0.5f);
        ASSERT_EQ(ended.size(), 1u) << next;
        EXPECT_EQ(ended[0].outcome, outcome) << next;
        EXPECT_EQ(ended[0].endedIn, next);
        // The round's time stops when the level is left: 1.5 s are played in all, but only the
        // first second counts.
        EXPECT_NEAR(ended[0].seconds, 1.0f, 0.05f) << next;
    }
}

TEST_F(AutoplaySessionTest, ARoundWhoseLevelNeverShowsAPlayerIsLostNotWaitedForForever) {
    // With a limit of 600 s and only 90 s played, the round cannot have ended by running out of
    // time; the session must give up on the absent player by itself.
    Session(1, 600.0f, "Empty");
    Play(90.0f);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].outcome, RoundOutcome::Lost);
    EXPECT_EQ(ended[0].endedIn, "Empty");
}

}  // namespace
