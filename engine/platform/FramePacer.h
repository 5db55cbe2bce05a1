#pragma once

#include <chrono>
#include <optional>

namespace engine {

// What the player chose for frame pacing.
struct FrameRateSettings {
    std::optional<int> cap;  ///< 30, 60 or 120 [Hz], 0 = unlimited; none = the game's target
    bool vsync = true;       ///< wait for the display's refresh on top of the cap
};

constexpr int kFrameRateWithoutTarget = 60;  ///< when neither player nor game asks [Hz]
constexpr int kUnfocusedFrameRate = 30;      ///< behind another window [Hz]
constexpr int kMinimisedFrameRate = 10;      ///< nothing of the window shows [Hz]

// The frame rate to hold the loop to [Hz], 0 = as fast as vsync or the machine allow. The
// player's cap wins over the game's target (Application::targetFrameRate, -1 = none); a window
// out of focus runs at most kUnfocusedFrameRate, a minimised one at kMinimisedFrameRate.
int FrameRateFor(const FrameRateSettings& settings, int gameTarget, bool focused, bool minimised);

// Holds a loop to a frame rate by sleeping out what is left of each frame, so a capped menu
// leaves the core free instead of drawing hundreds of frames a second.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Returns once 1/framesPerSecond has passed since the previous frame's end; at once for 0.
    void Wait(int framesPerSecond);

private:
    Clock::time_point next_{};
};

}  // namespace engine
