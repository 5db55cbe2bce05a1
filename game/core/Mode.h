#pragma once

#include <string_view>

namespace game {

// The values are stored in preferences and sent to analytics: never renumber.
enum class Mode : int {
    STANDARD = 0,
    ENDLESS = 1,
    HALLOWEEN = 2,  ///< collect sweets instead of money bags
    PIXEL = 3,      ///< low-resolution look
};

constexpr std::string_view ToString(Mode mode) {
    switch (mode) {
        case Mode::STANDARD:
            return "STANDARD";
        case Mode::ENDLESS:
            return "ENDLESS";
        case Mode::HALLOWEEN:
            return "HALLOWEEN";
        case Mode::PIXEL:
            return "PIXEL";
    }
    return "unknown mode";
}

}  // namespace game
