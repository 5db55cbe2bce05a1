#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Runtime;
}

namespace game {

struct GameEnvironment {
    GameEnvironment(std::filesystem::path data, std::filesystem::path content)
        : dataDirectory(std::move(data)), contentDirectory(std::move(content)) {}

    std::filesystem::path dataDirectory;     ///< preferences, saves, analytics queue
    std::filesystem::path contentDirectory;  ///< levels, texts, sounds, bindings
    std::filesystem::path configDirectory;   ///< settings.json, own bindings; empty = data
    std::filesystem::path cacheDirectory;    ///< last remote configuration; empty = data
    std::string language;                    ///< asked for (--language); empty = the locale's
    std::optional<bool> consent;             ///< --consent yes|no; none = ask the player

    const std::filesystem::path& config() const {
        return configDirectory.empty() ? dataDirectory : configDirectory;
    }
    const std::filesystem::path& cache() const {
        return cacheDirectory.empty() ? dataDirectory : cacheDirectory;
    }
};

// A player's language choice from the options, kept in the preferences.
constexpr const char* kLanguagePreference = "Language";

// Opens the player's stores, loads the texts, and registers every scene in build order.
void InstallGame(engine::Runtime& runtime, const GameEnvironment& environment);
// Opens the first scene of the build.
void LoadFirstScene();
// Opens the level scene of GameState's round choice at once, skipping the menus.
void StartRoundNow();
// Closes the stores; the runtime still exists.
void ShutdownGame();

}  // namespace game
