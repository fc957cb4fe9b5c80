// A set of grid cells as bits, for flood fills that step every reached cell at once. A grid of
// width w is laid out with a stride of w + 1 bits per row: the spare bit at the end of each row
// stays clear, so shifting by one moves cells sideways without wrapping into the next row, and
// shifting by the stride moves them a row up or down. `Words` 64-bit words hold the whole grid.
#pragma once

#include <array>
#include <cstdint>

namespace Quillmoor::Utilities {

template <int Words> class GridBitboard {
public:
    static constexpr int BITS = Words * 64;

    static GridBitboard Bit(int index) {
        GridBitboard board;
        board._words[index >> 6] = uint64_t(1) << (index & 63);
        return board;
    }

    bool Test(int index) const { return (_words[index >> 6] >> (index & 63)) & 1; }
    bool Any() const {
        uint64_t any = 0;
        for (uint64_t w : _words) {
            any |= w;
        }
        return any != 0;
    }

    /// The cells plus their four neighbours, `stride` being the bits per row (spare bits may be set).
    GridBitboard Grown(int stride) const {
        return *this | Shifted(1) | Shifted(-1) | Shifted(stride) | Shifted(-stride);
    }

    GridBitboard operator|(const GridBitboard& o) const {
        GridBitboard r;
        for (int i = 0; i < Words; ++i) {
            r._words[i] = _words[i] | o._words[i];
        }
        return r;
    }
    GridBitboard operator&(const GridBitboard& o) const {
        GridBitboard r;
        for (int i = 0; i < Words; ++i) {
            r._words[i] = _words[i] & o._words[i];
        }
        return r;
    }
    GridBitboard operator~() const {
        GridBitboard r;
        for (int i = 0; i < Words; ++i) {
            r._words[i] = ~_words[i];
        }
        return r;
    }
    GridBitboard& operator|=(const GridBitboard& o) { return *this = *this | o; }
    GridBitboard& operator&=(const GridBitboard& o) { return *this = *this & o; }
    bool operator==(const GridBitboard&) const = default;

private:
    /// Every bit moved `by` places toward higher indices (lower for negative `by`), |by| < 64.
    GridBitboard Shifted(int by) const {
        GridBitboard r;
        if (by > 0) {
            for (int i = Words - 1; i >= 0; --i) {
                r._words[i] = (_words[i] << by) | (i > 0 ? _words[i - 1] >> (64 - by) : 0);
            }
        } else {
            const int down = -by;
            for (int i = 0; i < Words; ++i) {
                r._words[i] = (_words[i] >> down) | (i + 1 < Words ? _words[i + 1] << (64 - down) : 0);
            }
        }
        return r;
    }

    std::array<uint64_t, Words> _words{};
};

} // namespace Quillmoor::Utilities
