/*
 * Routes the plain and non-throwing forms of the global operator new through one function, which
 * raises a process-wide atomic count and a per-thread count before calling malloc. The deletes
 * free without counting, so both figures only climb, and a caller measures a stretch of work as
 * the difference between two readings.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough: the total is a plain tally that publishes no other data.
std::atomic<uint64_t> allocations{0};
thread_local uint64_t threadAllocations = 0;

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocations;
    // malloc(0) may return null, which would look like exhaustion, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The non-throwing forms (std::stable_sort's buffer uses them) count and free like the others.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace Bench {
uint64_t AllocationCounter::Count() {
    return allocations.load(std::memory_order_relaxed);
}
uint64_t AllocationCounter::CountOnThisThread() {
    return threadAllocations;
}
} // namespace Bench
