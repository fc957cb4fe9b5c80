// A growable set of small non-negative integers stored as 32-bit words. The ECS keeps component
// masks in it: an entity's enabled components, an archetype's required and excluded ones, and
// compares them word by word.
//
// The first word lives in the set itself and only the words after it on the heap: a game with
// up to 32 component classes compares masks without following a pointer per entity.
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
    BitSet() = default;

    /// Sets bit `index`, growing the set to exactly the word that holds it when needed.
    void SetBit(int index);
    /// Clears bit `index`; a bit beyond the set's words is already clear.
    void ClearBit(int index);
    /// Zeroes every word; the set keeps its length.
    void ClearAll();
    /// Sets every bit that is set in `other`, growing to its length when needed.
    void UniteWith(const BitSet& other);

    // The two tests run for every archetype an entity's change may touch, so they are inline.

    /// Every bit set here is also set in `other`.
    bool IsSubsetOf(const BitSet& other) const;
    /// Some bit is set in both, looking only at the words both sets have.
    bool IsIntersectWith(const BitSet& other) const;

    bool IsBitSet(int index) const;
    /// Length of the word array; it only grows.
    int WordCount() const { return 1 + int(_laterWords.size()); }
    uint32_t Word(int wordIndex) const { return wordIndex == 0 ? _firstWord : _laterWords[std::size_t(wordIndex - 1)]; }

private:
    uint32_t _firstWord = 0u;
    /// Words 1, 2, ...
    std::vector<uint32_t> _laterWords;
};

inline bool BitSet::IsSubsetOf(const BitSet& other) const {
    if ((_firstWord & ~other._firstWord) != 0u) {
        return false;
    }
    const std::size_t count = _laterWords.size();
    const std::size_t shared = count < other._laterWords.size() ? count : other._laterWords.size();
    for (std::size_t i = 0; i < shared; ++i) {
        if ((_laterWords[i] & ~other._laterWords[i]) != 0u) {
            return false;
        }
    }
    // Bits in words the other set does not have cannot be in it.
    for (std::size_t i = shared; i < count; ++i) {
        if (_laterWords[i] != 0u) {
            return false;
        }
    }
    return true;
}

inline bool BitSet::IsIntersectWith(const BitSet& other) const {
    if ((_firstWord & other._firstWord) != 0u) {
        return true;
    }
    const std::size_t count = _laterWords.size();
    const std::size_t shared = count < other._laterWords.size() ? count : other._laterWords.size();
    for (std::size_t i = 0; i < shared; ++i) {
        if ((_laterWords[i] & other._laterWords[i]) != 0u) {
            return true;
        }
    }
    return false;
}

} // namespace Bramblekit::Utilities
