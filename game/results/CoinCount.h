#pragma once

namespace game {

// The steps of a coin counter that runs from one value to another: more coins, more steps, but
// slowly growing, so large sums do not take forever.
class CoinCount {
public:
    static constexpr float kStepSeconds = 0.05f;  ///< between two shown values [s]

    // round(sqrt(target + 1)) + 5; the count shows steps + 1 values, both ends included.
    static int Steps(int target);
    // The value shown at step `step` of `steps`, rounded to the nearest coin.
    static int ValueAt(int from, int to, int step, int steps);
};

}  // namespace game
