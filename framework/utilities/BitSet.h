// A growable set of small non-negative integers stored as 32-bit words. The ECS keeps component
// masks in it: an entity's enabled components, an archetype's required and excluded ones, and
// compares them word by word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Bramblekit::Utilities {

class BitSet {
public:
    /// Shift from a bit index to its word index.
    static constexpr int BYTE_SIZE = 5;
    /// Mask from a bit index to its position inside the word.
    static constexpr int BIT_SIZE = 31;

    /// One zero word.
    BitSet() : _bits(1, 0u) {}

    /// Sets bit `index`, growing the set to exactly the word that holds it when needed.
    void SetBit(int index);
    /// Clears bit `index`; a bit beyond the set's words is already clear.
    void ClearBit(int index);
    /// Zeroes every word; the set keeps its length.
    void ClearAll();

    /// Every bit set here is also set in `other`.
    bool IsSubsetOf(const BitSet& other) const;
    /// Some bit is set in both, looking only at the words both sets have.
    bool IsIntersectWith(const BitSet& other) const;

    bool IsBitSet(int index) const;
    /// Length of the word array; it only grows.
    int WordCount() const { return int(_bits.size()); }
    uint32_t Word(int wordIndex) const { return _bits[std::size_t(wordIndex)]; }

private:
    std::vector<uint32_t> _bits;
};

} // namespace Bramblekit::Utilities
