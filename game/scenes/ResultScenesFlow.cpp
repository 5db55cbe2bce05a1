/*
 * Chooses the scene after a round from GameState's flags, formats the round's time and starts
 * another round.
 */
#include "game/scenes/ResultScenesFlow.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"

namespace game {

const char* ResultScenesFlow::SceneAfterPostGameAd() {
    // Tested first, so the door wins even when quitToMenu is set too.
    if (GameState::exitedThroughDoor)
        return MyScenes::WIN;
    if (GameState::quitToMenu) {
        GameState::quitToMenu = false;
        return MyScenes::MENU_LOADER;
    }
    return MyScenes::GAME_OVER;
}

std::string ResultScenesFlow::FormatRoundTime(float seconds) {
    // Zero, negative and NaN times all become 0, shown as 00:00.
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

void ResultScenesFlow::PlayAgain() {
    engine::Runtime::Current().scenes().LoadScene(MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL);
}

}  // namespace game
