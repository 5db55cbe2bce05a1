#pragma once

#include <string_view>

namespace game {

// The values are stored in preferences and sent to analytics: never renumber.
enum class Level : int {
    Mansion = 0,
    Hospital = 1,
    Metro = 2,  ///< named but never built: no table carries it
    School = 3,
};

constexpr std::string_view ToString(Level level) {
    switch (level) {
        case Level::Mansion:
            return "Mansion";
        case Level::Hospital:
            return "Hospital";
        case Level::Metro:
            return "Metro";
        case Level::School:
            return "School";
    }
    return "unknown level";
}

}  // namespace game
