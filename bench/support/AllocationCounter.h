// Counts heap allocations made through the global operator new, so benchmarks can report
// allocations per frame.
#pragma once

#include <cstdint>

namespace Bench {

class AllocationCounter {
public:
    /// Allocations on every thread.
    static uint64_t Count();
    /// Allocations on the calling thread only: a game's frame loop, apart from its workers.
    static uint64_t CountOnThisThread();
};

} // namespace Bench
