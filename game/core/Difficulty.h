#pragma once

#include <string_view>

namespace game {

// The values are stored in preferences and sent to analytics: never renumber.
enum class Difficulty : int {
    Casual = 0,
    Easy = 1,
    Normal = 2,
    Hard = 3,
    Nightmare = 4,
};

constexpr std::string_view ToString(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Casual:
            return "Casual";
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Normal:
            return "Normal";
        case Difficulty::Hard:
            return "Hard";
        case Difficulty::Nightmare:
            return "Nightmare";
    }
    return "unknown difficulty";
}

}  // namespace game
