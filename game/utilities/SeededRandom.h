// A small random number generator whose sequence is fixed by its seed alone: SplitMix64 steps
// and an integer mapping of its own, so the same seed gives the same numbers with every compiler,
// standard library and machine. Level generation depends on that; nothing here may call the
// standard library's engines or distributions.
#pragma once

#include <cstdint>

namespace Quillmoor::Utilities {

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : _state(seed) {}

    /// The next 64 random bits.
    uint64_t Next();
    /// A whole number in 0..count-1, each equally likely; 0 when `count` is 0.
    uint32_t Below(uint32_t count);
    /// A whole number in low..high, both included.
    int Between(int low, int high);
    /// True in `numerator` of every `denominator` draws.
    bool Chance(uint32_t numerator, uint32_t denominator) { return Below(denominator) < numerator; }

private:
    uint64_t _state;
};

} // namespace Quillmoor::Utilities
