#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "game/core/GameState.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace testsupport {

// A round of the shipped game, opened the way `nokthar --level` opens it: the game installed on
// a fresh data directory, videos always ready and no interstitial due, the round chosen by the
// test. Header-only, like FakeAds, so only the tests that play rounds link the whole game.
class ShippedRound : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 60;

    explicit ShippedRound(const char* dataName) : data(dataName) {}
    ~ShippedRound() override { game::ShutdownGame(); }

    // Up to the round's first frame; the test listens to what it needs, then steps.
    void StartRound(game::Level level, game::Enemy enemy, game::Difficulty difficulty,
                    game::Mode mode = game::Mode::STANDARD) {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        ads = &runtime.AddSystem(std::make_unique<FakeAds>());
        ads->interstitialDue = false;
        game::GameState::level = level;
        game::GameState::enemy = enemy;
        game::GameState::difficulty = difficulty;
        game::GameState::mode = mode;
        game::StartRoundNow();
    }

    // Fixed frames until `done` holds, for at most `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
            if (done())
                return true;
            runtime.StepFixed();
        }
        return done();
    }
    void StepSeconds(float seconds) {
        runtime.StepFrames(static_cast<int>(seconds * kFramesPerSecond));
    }

    GameTestEnvironment environment;  // first: a fresh launch's process-wide state
    TemporaryDataDirectory data;
    engine::Runtime runtime;
    FakeAds* ads = nullptr;
};

}  // namespace testsupport
