#pragma once

namespace game {

// An arc of the timing dial, in degrees along the pointer's sweep.
struct Zone {
    float start = 0.0f;  ///< [degrees]
    float end = 0.0f;    ///< [degrees]

    float Width() const { return end - start; }
    // The share of the full circle the arc covers, as the arc widgets are filled [percent].
    int FillPercentage() const { return static_cast<int>(Width() / 360.0f * 100.0f); }
    void Shift(float amount) {
        start += amount;
        end += amount;
    }
};

}  // namespace game
