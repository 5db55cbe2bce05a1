#pragma once

#include <cstddef>

// Heap allocations made by the whole process so far (operator new replaced in its own file).
std::size_t HeapAllocations();
