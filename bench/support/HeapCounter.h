#pragma once

#include <cstddef>

namespace bench {

// Heap allocations made by the process so far (operator new and the C allocator alike, from any
// library); a benchmark reads it before and after a frame.
std::size_t HeapAllocations();

}  // namespace bench
