/*
 * Replaces the global new and delete operators, so that C++ heap requests become malloc or
 * aligned_alloc and can be counted on their way. A request passes through one allocator, which
 * first adds to the tally if counting is on and the thread is the marked one. The marking has to
 * come first: until then the tally stays at zero.
 */
#include "bench/allocations.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <execinfo.h>

namespace {

std::atomic<bool> counting = false;
std::atomic<long> counted = 0;
// Each thread has its own copy, false until MarkMainThread runs on it, so other threads allocate
// uncounted.
thread_local bool isMainThread = false;
int tracesLeft = 0;  // BENCH_TRACE=N prints where the first N counted allocations come from.

void Count() {
    if (!counting.load(std::memory_order_relaxed) || !isMainThread)
        return;
    counted.fetch_add(1, std::memory_order_relaxed);
    if (tracesLeft > 0) {
        --tracesLeft;
        isMainThread = false;  // backtrace allocates once, on its first call.
        void* frames[24];
        const int depth = backtrace(frames, 24);
        std::fputs("-- allocation\n", stderr);
        // Writes straight to the descriptor without calling malloc, unlike backtrace_symbols.
        backtrace_symbols_fd(frames, depth, 2);
        isMainThread = true;
    }
}

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    Count();
    // aligned_alloc wants a multiple of the alignment, so 100 bytes at 64 become (100 + 63) / 64 *
    // 64 = 128. A plain request for nothing asks for one byte, as malloc(0) may return null, which
    // below means failure.
    void* memory = alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                             : std::malloc(size ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void allocations::MarkMainThread() {
    isMainThread = true;
}

void allocations::BeginCounting() {
    if (const char* trace = std::getenv("BENCH_TRACE"))
        tracesLeft = std::atoi(trace);
    // Cleared before counting goes on, so that nothing from an earlier run is included.
    counted = 0;
    counting = true;
}

long allocations::EndCounting() {
    counting = false;
    tracesLeft = 0;
    return counted;
}
