#pragma once

#include <string>

namespace game {

// Durations as the result screens show them: "mm:ss" of the minutes and seconds parts, so an
// hour and one minute reads 01:00 like one minute does.
class TimeFormat {
public:
    static std::string MinutesSeconds(double seconds);
};

}  // namespace game
