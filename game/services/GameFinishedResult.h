#pragma once

#include <string_view>

namespace game {

// How a round ended, as analytics reports it.
enum class GameFinishedResult : int {
    WIN = 0,
    LOST = 1,
    EXIT_TO_MENU = 2,
};

constexpr std::string_view ToString(GameFinishedResult result) {
    switch (result) {
        case GameFinishedResult::WIN:
            return "WIN";
        case GameFinishedResult::LOST:
            return "LOST";
        case GameFinishedResult::EXIT_TO_MENU:
            return "EXIT_TO_MENU";
    }
    return "unknown result";
}

}  // namespace game
