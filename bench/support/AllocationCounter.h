// Counts heap allocations made through the global operator new, so benchmarks can report
// allocations per frame.
#pragma once

#include <cstdint>

namespace Bench {

class AllocationCounter {
public:
    static uint64_t Count();
};

} // namespace Bench
