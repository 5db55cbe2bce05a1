#pragma once

#include <cstddef>

namespace engine {

// Recycles coroutine frames by size class so a scene that keeps starting routines stops touching
// the heap once every size it uses has been seen. Main thread only.
class FramePool {
public:
    static void* Allocate(std::size_t bytes);
    static void Release(void* frame, std::size_t bytes) noexcept;

    // Counters for tests and benchmarks.
    static std::size_t HeapAllocations();
    static std::size_t FramesInUse();
};

}  // namespace engine
