#include "game/utilities/SeededRandom.h"

namespace Quillmoor::Utilities {

uint64_t SeededRandom::Next() {
    _state += 0x9E3779B97F4A7C15ull;
    uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t SeededRandom::Below(uint32_t count) {
    if (count == 0) {
        return 0;
    }
    // Draws from the top of the range that would favour small results are thrown away.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % count;
    uint64_t draw = Next();
    while (draw >= limit) {
        draw = Next();
    }
    return uint32_t(draw % count);
}

int SeededRandom::Between(int low, int high) {
    return low + int(Below(uint32_t(high - low + 1)));
}

} // namespace Quillmoor::Utilities
