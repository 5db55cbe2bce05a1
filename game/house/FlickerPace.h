#pragma once

namespace game {

// The stutter of the lights while the monster shares the player's floor: every 20 to 30 ms a
// coin decides whether the lights go out or come back.
class FlickerPace {
public:
    static constexpr float kShortestGap = 0.02f;  ///< between two flips [s]
    static constexpr float kLongestGap = 0.03f;   ///< between two flips [s]

    // True when the gap since `lastCheckTime` is over; then `lastCheckTime` and `randomTime`
    // move on to the next flip and `switchOff` says which way this one goes.
    static bool Next(float& lastCheckTime, float& randomTime, bool& switchOff);
};

}  // namespace game
