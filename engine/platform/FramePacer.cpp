#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

int FrameRateFor(const FrameRateSettings& settings, int gameTarget, bool focused, bool minimised) {
    if (minimised)
        return kMinimisedFrameRate;
    int rate =
        settings.cap ? *settings.cap : (gameTarget > 0 ? gameTarget : kFrameRateWithoutTarget);
    if (!focused)
        rate = rate == 0 ? kUnfocusedFrameRate : std::min(rate, kUnfocusedFrameRate);
    return rate;
}

void FramePacer::Wait(int framesPerSecond) {
    const Clock::time_point now = Clock::now();
    if (framesPerSecond <= 0) {
        next_ = now;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    next_ = std::min(next_ + period, now + period);
    if (next_ <= now) {
        // A frame that ran long (a scene load) starts the count afresh instead of racing to
        // catch up.
        next_ = now;
        return;
    }
    std::this_thread::sleep_until(next_);
}

}  // namespace engine
