/*
 * Applies the difficulty held by RemoteSettingsProvider as this component is destroyed, which
 * gives the settings the component's whole lifetime to arrive. Nothing changes after the first
 * run, without available settings, or for an unknown name.
 */
#include "game/services/SetInitialDifficultyFromRemoteSettings.h"

#include <optional>
#include <string_view>

#include <spdlog/spdlog.h>

#include "game/core/GameState.h"
#include "game/services/RemoteSettingsProvider.h"

namespace game {

namespace {

// Case matters: "hard" is not a difficulty.
std::optional<Difficulty> ParseDifficulty(std::string_view name) {
    for (Difficulty d : {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                         Difficulty::Nightmare}) {
        // Compares with the enum's own ToString, so a difficulty missing from the list above is
        // never recognised.
        if (ToString(d) == name)
            return d;
    }
    return std::nullopt;
}

}  // namespace

void SetInitialDifficultyFromRemoteSettings::OnDestroy() {
    if (!GameState::firstRun)
        return;
    RemoteSettingsProvider* provider = RemoteSettingsProvider::Instance();
    if (!provider || !provider->SettingsAvailable()) {
        spdlog::warn("REMOTE SETTINGS - unavailable: FirstTimePlayingDifficulty");
        return;
    }
    const std::string& name = provider->FirstTimePlayingDifficulty();
    if (auto difficulty = ParseDifficulty(name)) {
        GameState::difficulty = *difficulty;
        spdlog::info("REMOTE SETTINGS - ok: {}", name);
    } else {
        // GameState::difficulty stays as it was.
        spdlog::warn("REMOTE SETTINGS - error: {}", name);
    }
}

}  // namespace game
