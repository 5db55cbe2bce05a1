#include "game/shell/InitGame.h"

#include <spdlog/spdlog.h>

#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/core/PreferenceKeys.h"

namespace game {

void InitGame::Start() {
    // No advertising start-up runs first on this platform: go on at once.
    LoadGame();
}

void InitGame::LoadGame() {
    LoadPlayCounter();
    engine::Runtime::Current().scenes().LoadScene(GameState::firstRun ? MyScenes::INTRO
                                                                      : MyScenes::MENU_LOADER);
}

void InitGame::LoadPlayCounter() {
    if (engine::Preferences::HasKey(PreferenceKeys::kPlayCounter)) {
        GameState::playCounter = engine::Preferences::GetInt(PreferenceKeys::kPlayCounter, 0);
        GameState::firstRun = false;
    } else {
        GameState::playCounter = 0;
        engine::Preferences::SetInt(PreferenceKeys::kPlayCounter, 0);
        GameState::firstRun = true;
    }
    spdlog::info("boot done: {} launch, {} rounds played", GameState::firstRun ? "first" : "later",
                 GameState::playCounter);
}

}  // namespace game
