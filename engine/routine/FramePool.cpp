/*
 * Serves coroutine frames from one free list per size class, falling back to the heap when a list
 * is empty or the frame is too large. Release pushes pooled blocks back on their list and not to
 * the heap. Both sides derive the class from the byte count, so a frame must be released with the
 * size it was allocated with.
 */
#include "engine/routine/FramePool.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kGranule = 64;      // frames are rounded up to this many bytes
constexpr std::size_t kSizeClasses = 64;  // pooled up to 4 KiB; larger frames use the heap

struct FreeNode {
    FreeNode* next;
};

struct PoolState {
    std::array<FreeNode*, kSizeClasses> freeLists{};
    std::size_t heapAllocations = 0;
    std::size_t inUse = 0;
};

PoolState& State() {
    static PoolState state;
    return state;
}

std::size_t ClassOf(std::size_t bytes) {
    // Rounds up, then counts from zero: 64 bytes give class 0, 65 give 1 and 4096 give 63, the
    // last pooled class.
    return (bytes + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* FramePool::Allocate(std::size_t bytes) {
    PoolState& state = State();
    ++state.inUse;
    std::size_t sizeClass = ClassOf(bytes);
    if (sizeClass >= kSizeClasses) {
        ++state.heapAllocations;
        return ::operator new(bytes);
    }
    if (FreeNode* node = state.freeLists[sizeClass]) {
        state.freeLists[sizeClass] = node->next;
        return node;
    }
    ++state.heapAllocations;
    // Allocates the whole class size, since a larger frame of the same class may reuse this block
    // later.
    return ::operator new((sizeClass + 1) * kGranule);
}

void FramePool::Release(void* frame, std::size_t bytes) noexcept {
    PoolState& state = State();
    --state.inUse;
    std::size_t sizeClass = ClassOf(bytes);
    if (sizeClass >= kSizeClasses) {
        ::operator delete(frame);
        return;
    }
    auto* node = static_cast<FreeNode*>(frame);
    node->next = state.freeLists[sizeClass];
    state.freeLists[sizeClass] = node;
}

std::size_t FramePool::HeapAllocations() {
    return State().heapAllocations;
}
std::size_t FramePool::FramesInUse() {
    return State().inUse;
}

}  // namespace engine
