#include "bench/support/HeapCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

#include <malloc.h>
#include <unistd.h>

// glibc's own allocator under the names it keeps for programs that replace malloc.
extern "C" {
void* __libc_malloc(std::size_t bytes);
void __libc_free(void* memory);
void* __libc_calloc(std::size_t count, std::size_t bytes);
void* __libc_realloc(void* memory, std::size_t bytes);
void* __libc_memalign(std::size_t alignment, std::size_t bytes);
}

namespace {
std::atomic<std::size_t> heapAllocations{0};

void Count() {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

namespace bench {

std::size_t HeapAllocations() {
    return heapAllocations.load(std::memory_order_relaxed);
}

}  // namespace bench

// Counted at the C allocator, so what the libraries allocate themselves (Bullet, Detour, OpenAL)
// shows as well as operator new, which takes its memory from malloc below.
extern "C" {

void* malloc(std::size_t bytes) noexcept {
    Count();
    return __libc_malloc(bytes);
}

void free(void* memory) noexcept {
    __libc_free(memory);
}

void* calloc(std::size_t count, std::size_t bytes) noexcept {
    Count();
    return __libc_calloc(count, bytes);
}

void* realloc(void* memory, std::size_t bytes) noexcept {
    Count();
    return __libc_realloc(memory, bytes);
}

void* memalign(std::size_t alignment, std::size_t bytes) noexcept {
    Count();
    return __libc_memalign(alignment, bytes);
}

void* aligned_alloc(std::size_t alignment, std::size_t bytes) noexcept {
    Count();
    return __libc_memalign(alignment, bytes);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t bytes) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    Count();
    void* memory = __libc_memalign(alignment, bytes);
    if (!memory && bytes)
        return ENOMEM;
    *out = memory;
    return 0;
}

void* valloc(std::size_t bytes) noexcept {
    Count();
    return __libc_memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), bytes);
}

}  // extern "C"

void* operator new(std::size_t bytes) {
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
