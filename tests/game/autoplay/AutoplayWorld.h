#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/GameState.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TemporaryDataDirectory.h"

// The whole game installed headless in a fresh data directory of this test case alone (cases run
// side by side), with a seed, and a round of the chosen level opened as the command line opens one.
class AutoplayWorld {
public:
    explicit AutoplayWorld(const std::string& name, std::uint64_t seed = 1)
        : data("nokthar-autoplay-" + name), runtime(Settings(seed)), dataDirectory(data.path()) {
        game::InstallGame(runtime, {dataDirectory, NOKTHAR_CONTENT_DIR});
    }
    ~AutoplayWorld() { game::ShutdownGame(); }

    void Choose(game::Level level, game::Difficulty difficulty,
                game::Enemy enemy = game::Enemy::Krasue) {
        game::GameState::level = level;
        game::GameState::difficulty = difficulty;
        game::GameState::enemy = enemy;
        game::GameState::mode = game::Mode::STANDARD;
        game::GameState::expertMode = true;
    }
    void OpenRound() { game::StartRoundNow(); }
    // Opens the round and steps until the level shows its player (at most 10 s) and every
    // component of the level has started; nothing when the player never shows.
    engine::GameObject* OpenRoundAndWaitForPlayer() {
        OpenRound();
        engine::GameObject* player = nullptr;
        for (int frame = 0; frame < 10 * 60 && !player; ++frame) {
            runtime.StepFixed();
            player = engine::GameObject::FindWithTag("Player");
        }
        if (player)
            runtime.StepFrames(5);
        return player;
    }

private:
    testsupport::TemporaryDataDirectory data;  // outlives the runtime that writes into it

public:
    engine::Runtime runtime;
    std::filesystem::path dataDirectory;

private:
    static engine::RuntimeSettings Settings(std::uint64_t seed) {
        engine::RuntimeSettings settings;
        settings.seed = seed;
        settings.waitForBackgroundWork = true;
        return settings;
    }
};
