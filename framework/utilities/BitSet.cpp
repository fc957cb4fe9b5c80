/*
 * Implements the part of the set that lies beyond its first word, which the inline methods call
 * once an index passes 31 or later words exist. Word n is stored at _laterWords[n - 1], so index
 * 70 falls in word 2, slot 1, bit 6. Writers that may need more room call ResizeLaterWords first,
 * while readers stop at _laterCount because slots between it and the capacity can hold stale bits.
 */
#include "framework/utilities/BitSet.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace Bramblekit::Utilities {

namespace {
constexpr uint32_t Mask(int index) {
    return 1u << uint32_t(index & BitSet::BIT_SIZE);
}
size_t WordOf(int index) {
    assert(index >= 0 && "bit indices are component ids, never negative");
    return size_t(index) >> BitSet::BYTE_SIZE;
}
} // namespace

BitSet::BitSet(const BitSet& other) {
    *this = other;
}

BitSet& BitSet::operator=(const BitSet& other) {
    if (this != &other) {
        _firstWord = other._firstWord;
        ResizeLaterWords(other._laterCount);
        std::copy_n(other._laterWords.get(), other._laterCount, _laterWords.get());
    }
    return *this;
}

// The source's counts must drop to zero along with its pointer, or it would index null storage; it
// stays usable as an empty one-word set.
BitSet::BitSet(BitSet&& other) noexcept
    : _firstWord(std::exchange(other._firstWord, 0u)), _laterCount(std::exchange(other._laterCount, 0u)),
      _laterCapacity(std::exchange(other._laterCapacity, 0u)), _laterWords(std::move(other._laterWords)) {}

BitSet& BitSet::operator=(BitSet&& other) noexcept {
    if (this != &other) {
        _firstWord = std::exchange(other._firstWord, 0u);
        _laterCount = std::exchange(other._laterCount, 0u);
        _laterCapacity = std::exchange(other._laterCapacity, 0u);
        _laterWords = std::move(other._laterWords);
    }
    return *this;
}

void BitSet::ResizeLaterWords(size_t count) {
    assert(count <= UINT16_MAX && "more component classes than a mask can hold");
    if (count > _laterCapacity) {
        auto grown = std::make_unique<uint32_t[]>(count); // zeroed
        std::copy_n(_laterWords.get(), _laterCount, grown.get());
        _laterWords = std::move(grown);
        _laterCapacity = uint16_t(count);
    } else if (count > _laterCount) {
        // Shrinking only lowers the count, so slots coming back into use may hold old bits: going
        // from 3 later words to 1 and then to 2 clears slot 1 here.
        std::fill(_laterWords.get() + _laterCount, _laterWords.get() + count, 0u);
    }
    _laterCount = uint16_t(count);
}

// Expects an index of 32 or more, since word 0 would make word - 1 wrap. Index 64 is word 2, so a
// set with one later word grows to two.
void BitSet::SetLaterBit(int index) {
    const size_t word = WordOf(index);
    if (word > _laterCount) {
        ResizeLaterWords(word);
    }
    _laterWords[word - 1] |= Mask(index);
}

void BitSet::ClearLaterBit(int index) {
    const size_t word = WordOf(index);
    if (word <= _laterCount) {
        _laterWords[word - 1] &= ~Mask(index);
    }
}

void BitSet::ClearLaterWords() {
    std::fill_n(_laterWords.get(), _laterCount, 0u);
}

void BitSet::UniteLaterWords(const BitSet& other) {
    if (other._laterCount > _laterCount) {
        ResizeLaterWords(other._laterCount);
    }
    for (size_t i = 0; i < other._laterCount; ++i) {
        _laterWords[i] |= other._laterWords[i];
    }
}

void BitSet::MoveLaterWordsTo(BitSet& target) {
    // This also shrinks a longer target, dropping bits in words this set lacks.
    target.ResizeLaterWords(_laterCount);
    std::copy_n(_laterWords.get(), _laterCount, target._laterWords.get());
    ClearLaterWords();
}

bool BitSet::LaterWordsAreSubsetOf(const BitSet& other) const {
    const size_t shared = std::min(_laterCount, other._laterCount);
    for (size_t i = 0; i < shared; ++i) {
        if ((_laterWords[i] & ~other._laterWords[i]) != 0u) {
            return false;
        }
    }
    // Bits in words the other set does not have cannot be in it.
    for (size_t i = shared; i < _laterCount; ++i) {
        if (_laterWords[i] != 0u) {
            return false;
        }
    }
    return true;
}

bool BitSet::LaterWordsIntersect(const BitSet& other) const {
    const size_t shared = std::min(_laterCount, other._laterCount);
    for (size_t i = 0; i < shared; ++i) {
        if ((_laterWords[i] & other._laterWords[i]) != 0u) {
            return true;
        }
    }
    return false;
}

bool BitSet::LaterWordsAreZero() const {
    return std::all_of(_laterWords.get(), _laterWords.get() + _laterCount, [](uint32_t word) { return word == 0u; });
}

int BitSet::OnlyBitOfAllWords() const {
    int found = -1;
    for (int word = 0; word < WordCount(); ++word) {
        const uint32_t bits = Word(word);
        if (bits == 0u) {
            continue;
        }
        if (found >= 0 || !IsSingleBit(bits)) {
            return -1;
        }
        // A lone bit 6 in word 2 gives (2 << 5) + 6 = 70; the loop runs on, since a later nonzero
        // word still means -1.
        found = (word << BYTE_SIZE) + std::countr_zero(bits);
    }
    return found;
}

bool BitSet::IsBitSet(int index) const {
    const size_t word = WordOf(index);
    // The length test comes first so that Word is not read past the end.
    return word < size_t(WordCount()) && (Word(int(word)) & Mask(index)) != 0u;
}

} // namespace Bramblekit::Utilities
