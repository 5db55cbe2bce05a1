#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/GameState.h"
#include "game/levels/LevelObjectSettings.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace testsupport {

// A round of a shipped level opened the way `nokthar --level` opens it, for the props and
// puzzles the level files place.
class ShippedRound : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 60;  ///< the headless fixed step [1/s]

    ~ShippedRound() override { game::ShutdownGame(); }

    void Open(game::Level level, game::Enemy enemy = game::Enemy::Sandbox,
              game::Mode mode = game::Mode::STANDARD,
              game::Difficulty difficulty = game::Difficulty::Normal) {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        runtime.AddSystem(std::make_unique<FakeAds>()).interstitialDue = false;
        game::GameState::level = level;
        game::GameState::enemy = enemy;
        game::GameState::mode = mode;
        game::GameState::difficulty = difficulty;
        game::StartRoundNow();
        recorder.Keep(game::Messages::FEEDBACK_LABEL, feedback);
        runtime.StepFixed();
        player = engine::GameObject::FindWithTag("Player");
        start = player->transform().position();
    }

    void StepSeconds(float seconds) {
        runtime.StepFrames(static_cast<int>(seconds * kFramesPerSecond));
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
            if (done())
                return true;
            runtime.StepFixed();
        }
        return done();
    }

    // The objects the level file placed as `kind`, in file order.
    static std::vector<engine::GameObject*> OfKind(const std::string& kind) {
        std::vector<engine::GameObject*> found;
        for (auto* settings : engine::FindObjectsOfType<game::LevelObjectSettings>(true)) {
            if (settings->kind == kind)
                found.push_back(&settings->gameObject());
        }
        return found;
    }
    static engine::GameObject& First(const std::string& kind) {
        auto all = OfKind(kind);
        if (all.empty())
            throw std::runtime_error("the level places no " + kind);
        return *all.front();
    }

    // Puts the player's feet at `feet` and lets physics notice.
    void PutPlayer(const glm::vec3& feet, int frames = 2) {
        player->transform().SetPosition(feet);
        runtime.StepFrames(frames);
    }

    static int Plays(const std::string& group, const std::string& variation = {}) {
        return RecordedSounds::Plays(group, variation);
    }

    GameTestEnvironment environment;  // first: a fresh launch's process-wide state
    TemporaryDataDirectory data{"props"};
    engine::Runtime runtime;
    MessageRecorder recorder;
    std::vector<std::string> feedback;
    engine::GameObject* player = nullptr;
    glm::vec3 start{0.0f};  ///< the player's feet when the round began [m]
};

}  // namespace testsupport
