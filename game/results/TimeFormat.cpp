#include "game/results/TimeFormat.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace game {

std::string TimeFormat::MinutesSeconds(double seconds) {
    // Whole milliseconds first, so 59.9996 s is a minute and not 00:59.
    const auto milliseconds = static_cast<std::int64_t>(std::llround(seconds * 1000.0));
    const std::int64_t minutesPart = milliseconds / 60000 % 60;
    const std::int64_t secondsPart = milliseconds / 1000 % 60;
    return fmt::format("{:02}:{:02}", minutesPart, secondsPart);
}

}  // namespace game
