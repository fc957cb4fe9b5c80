// Measures a benchmark loop by hand: wall time and heap allocations from construction to
// `Report`, written as per-operation counters under the names given (`ns_per_op` by default).
// Counter names are plain C strings: building a std::string in Report would count itself.
#pragma once

#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"

namespace Bench {

class OpMeter {
public:
    OpMeter()
        : _allocations(AllocationCounter::Count()), _threadAllocations(AllocationCounter::CountOnThisThread()),
          _start(std::chrono::steady_clock::now()) {}

    /// Writes `timeCounter` (ns per operation) and `allocationCounter` (allocations per
    /// operation, on every thread) for `operations`; with `threadAllocationCounter`, also the
    /// allocations per operation on the measuring thread alone, for a loop whose game runs
    /// workers of its own. Every figure is read before any counter is written: writing one
    /// allocates.
    void Report(benchmark::State& state, uint64_t operations, const char* allocationCounter,
                const char* timeCounter = "ns_per_op", const char* threadAllocationCounter = nullptr) const {
        const auto elapsed = std::chrono::steady_clock::now() - _start;
        const uint64_t allocations = AllocationCounter::Count() - _allocations;
        const uint64_t threadAllocations = AllocationCounter::CountOnThisThread() - _threadAllocations;
        const double count = double(operations ? operations : 1);
        state.counters[timeCounter] =
            double(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / count;
        state.counters[allocationCounter] = double(allocations) / count;
        if (threadAllocationCounter != nullptr) {
            state.counters[threadAllocationCounter] = double(threadAllocations) / count;
        }
    }

private:
    uint64_t _allocations;
    uint64_t _threadAllocations;
    std::chrono::steady_clock::time_point _start;
};

} // namespace Bench
