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
