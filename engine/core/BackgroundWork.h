#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// Counts I/O that will hand a result to the main thread. A headless run waits for it before
// each frame, so a seeded run replays the same however fast the disk or the network answers.
class BackgroundWork {
public:
    static void Begin();
    // Call after the result has been posted to the main thread.
    static void End();
    // Blocks until nothing is in flight or the time is up; true when idle.
    static bool WaitIdle(std::chrono::milliseconds limit);
};

}  // namespace engine
