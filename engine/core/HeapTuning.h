#pragma once

namespace engine {

// How the C allocator treats the memory a frame frees. The software renderer fills megabytes of
// bins every frame and frees them again; left to its defaults the allocator hands those pages
// back to the kernel and faults them in anew the next frame, a fifth of a drawn frame's time.
class HeapTuning {
public:
    static constexpr int kMapThreshold = 16 << 20;    ///< smaller blocks come from the heap [bytes]
    static constexpr int kTrimThreshold = 128 << 20;  ///< free heap kept for the next frame [bytes]

    // Keeps freed frame memory for reuse; call once at start-up, before the renderer exists.
    static void KeepFrameMemory();
};

}  // namespace engine
