#include "bench/support/HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> heapAllocations{0};
}

namespace bench {

std::size_t HeapAllocations() {
    return heapAllocations.load(std::memory_order_relaxed);
}

}  // namespace bench

// Counts every heap allocation of the process, so a frame that allocates shows it.
void* operator new(std::size_t bytes) {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(bytes ? bytes : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
