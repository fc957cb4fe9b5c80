// A growable set of small non-negative integers stored as 32-bit words. The ECS keeps component
// masks in it: an entity's enabled components, an archetype's required and excluded ones, and
// compares them word by word.
//
// The first word lives in the set itself and only the words after it on the heap: a game with
// up to 32 component classes compares masks without following a pointer per entity. The set
// is 16 bytes: an entity's two masks and its flags fit in one cache line.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Bramblekit::Utilities {

class BitSet {
public:
    /// Shift from a bit index to its word index.
    static constexpr int BYTE_SIZE = 5;
    /// Mask from a bit index to its position inside the word.
    static constexpr int BIT_SIZE = 31;

    /// One zero word.
    BitSet() = default;
    BitSet(const BitSet& other);
    BitSet& operator=(const BitSet& other);
    BitSet(BitSet&& other) noexcept;
    BitSet& operator=(BitSet&& other) noexcept;
    ~BitSet() = default;

    // Switching a component on or off sets and clears bits of the first word almost always, so
    // that case is inline and the later words are left to the out-of-line part.

    /// Sets bit `index`, growing the set to exactly the word that holds it when needed.
    void SetBit(int index) {
        if (unsigned(index) <= unsigned(BIT_SIZE)) {
            _firstWord |= 1u << unsigned(index);
        } else {
            SetLaterBit(index);
        }
    }
    /// Clears bit `index`; a bit beyond the set's words is already clear.
    void ClearBit(int index) {
        if (unsigned(index) <= unsigned(BIT_SIZE)) {
            _firstWord &= ~(1u << unsigned(index));
        } else {
            ClearLaterBit(index);
        }
    }
    /// Zeroes every word; the set keeps its length.
    void ClearAll() {
        _firstWord = 0u;
        if (_laterCount != 0u) {
            ClearLaterWords();
        }
    }
    /// Sets every bit that is set in `other`, growing to its length when needed.
    void UniteWith(const BitSet& other) {
        _firstWord |= other._firstWord;
        if (other._laterCount != 0u) {
            UniteLaterWords(other);
        }
    }
    /// Leaves `target` holding exactly this set's bits (and its length) and this set cleared.
    void MoveBitsTo(BitSet& target) {
        target._firstWord = _firstWord;
        _firstWord = 0u;
        if (_laterCount != 0u || target._laterCount != 0u) {
            MoveLaterWordsTo(target);
        }
    }

    // The two tests run for every archetype an entity's change may touch, so they are inline.

    /// Every bit set here is also set in `other`.
    bool IsSubsetOf(const BitSet& other) const {
        if ((_firstWord & ~other._firstWord) != 0u) {
            return false;
        }
        return _laterCount == 0u || LaterWordsAreSubsetOf(other);
    }
    /// Some bit is set in both, looking only at the words both sets have.
    bool IsIntersectWith(const BitSet& other) const {
        if ((_firstWord & other._firstWord) != 0u) {
            return true;
        }
        return _laterCount != 0u && other._laterCount != 0u && LaterWordsIntersect(other);
    }

    bool IsBitSet(int index) const;
    /// No bit is set.
    bool IsEmpty() const { return _firstWord == 0u && (_laterCount == 0u || LaterWordsAreZero()); }
    /// The index of the one bit set, or -1 when none or several are: a registration update
    /// that follows a single component's change takes the short way.
    int OnlyBit() const {
        if (_laterCount == 0u) {
            return IsSingleBit(_firstWord) ? std::countr_zero(_firstWord) : -1;
        }
        return OnlyBitOfAllWords();
    }
    /// Length of the word array; it only grows.
    int WordCount() const { return 1 + int(_laterCount); }
    uint32_t Word(int wordIndex) const { return wordIndex == 0 ? _firstWord : _laterWords[std::size_t(wordIndex - 1)]; }

private:
    /// Sets the number of later words to `count`; words that come into use are zero. Storage
    /// only grows, so a set that shrinks and grows again allocates nothing.
    void ResizeLaterWords(size_t count);
    void SetLaterBit(int index);
    void ClearLaterBit(int index);
    void ClearLaterWords();
    void UniteLaterWords(const BitSet& other);
    void MoveLaterWordsTo(BitSet& target);
    bool LaterWordsAreSubsetOf(const BitSet& other) const;
    bool LaterWordsIntersect(const BitSet& other) const;
    bool LaterWordsAreZero() const;
    /// Without popcount in the target's base instruction set, x & (x - 1) is cheaper than
    /// std::has_single_bit.
    static bool IsSingleBit(uint32_t word) { return word != 0u && (word & (word - 1u)) == 0u; }
    int OnlyBitOfAllWords() const;

    uint32_t _firstWord = 0u;
    /// Words 1, 2, ... in use, and room for that many in `_laterWords`.
    uint16_t _laterCount = 0u;
    uint16_t _laterCapacity = 0u;
    std::unique_ptr<uint32_t[]> _laterWords;
};

} // namespace Bramblekit::Utilities
