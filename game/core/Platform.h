#pragma once

#include <string_view>

namespace game {

// The values are stored in preferences and sent to analytics: never renumber.
enum class Platform : int {
    Mobile = 0,
    Switch = 1,  ///< named but never configured
    PC = 2,
};

constexpr std::string_view ToString(Platform platform) {
    switch (platform) {
        case Platform::Mobile:
            return "Mobile";
        case Platform::Switch:
            return "Switch";
        case Platform::PC:
            return "PC";
    }
    return "unknown platform";
}

}  // namespace game
