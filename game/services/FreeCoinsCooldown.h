#pragma once

#include <chrono>
#include <optional>

namespace game {

// The wait between two free-coins videos, kept in the tamper-resistant "NEXT_VIDEO" so that a
// relaunch does not end it: without it the local house ads would be a coin tap.
class FreeCoinsCooldown {
public:
    using Clock = std::chrono::system_clock;

    // After a watched free-coins video: the next one in freeCoinsAdIntervalMinutes.
    static void Start(Clock::time_point now);
    // At launch: the wait kept by an earlier run, never longer than one interval from now (a
    // clock set back must not lock the offer for good).
    static void Restore(Clock::time_point now);
    // The kept time of the next video, if any can be read.
    static std::optional<Clock::time_point> Stored();
    static bool Ready(Clock::time_point now);
};

}  // namespace game
