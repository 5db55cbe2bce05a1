#pragma once

#include <filesystem>

namespace engine {
class Runtime;
}

namespace game {

struct GameEnvironment {
    std::filesystem::path dataDirectory;     ///< the player's preferences, saves and logs
    std::filesystem::path contentDirectory;  ///< levels, texts, sounds, bindings
};

// Opens the player's stores, loads the texts, and registers every scene in build order.
void InstallGame(engine::Runtime& runtime, const GameEnvironment& environment);
// Opens the first scene of the build.
void LoadFirstScene();
// Opens the level scene of GameState's round choice at once, skipping the menus.
void StartRoundNow();
// Closes the stores; the runtime still exists.
void ShutdownGame();

}  // namespace game
