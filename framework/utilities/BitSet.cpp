#include "framework/utilities/BitSet.h"

#include <algorithm>
#include <cassert>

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

void BitSet::SetLaterBit(int index) {
    const size_t word = WordOf(index);
    if (word > _laterWords.size()) {
        _laterWords.resize(word, 0u);
    }
    _laterWords[word - 1] |= Mask(index);
}

void BitSet::ClearLaterBit(int index) {
    const size_t word = WordOf(index);
    if (word <= _laterWords.size()) {
        _laterWords[word - 1] &= ~Mask(index);
    }
}

void BitSet::ClearLaterWords() {
    std::fill(_laterWords.begin(), _laterWords.end(), 0u);
}

void BitSet::UniteLaterWords(const BitSet& other) {
    if (other._laterWords.size() > _laterWords.size()) {
        _laterWords.resize(other._laterWords.size(), 0u);
    }
    for (size_t i = 0; i < other._laterWords.size(); ++i) {
        _laterWords[i] |= other._laterWords[i];
    }
}

void BitSet::MoveLaterWordsTo(BitSet& target) {
    target._laterWords.assign(_laterWords.begin(), _laterWords.end());
    ClearLaterWords();
}

bool BitSet::LaterWordsAreSubsetOf(const BitSet& other) const {
    const size_t shared = std::min(_laterWords.size(), other._laterWords.size());
    for (size_t i = 0; i < shared; ++i) {
        if ((_laterWords[i] & ~other._laterWords[i]) != 0u) {
            return false;
        }
    }
    // Bits in words the other set does not have cannot be in it.
    for (size_t i = shared; i < _laterWords.size(); ++i) {
        if (_laterWords[i] != 0u) {
            return false;
        }
    }
    return true;
}

bool BitSet::LaterWordsIntersect(const BitSet& other) const {
    const size_t shared = std::min(_laterWords.size(), other._laterWords.size());
    for (size_t i = 0; i < shared; ++i) {
        if ((_laterWords[i] & other._laterWords[i]) != 0u) {
            return true;
        }
    }
    return false;
}

bool BitSet::LaterWordsAreZero() const {
    return std::all_of(_laterWords.begin(), _laterWords.end(), [](uint32_t word) { return word == 0u; });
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
        found = (word << BYTE_SIZE) + std::countr_zero(bits);
    }
    return found;
}

bool BitSet::IsBitSet(int index) const {
    const size_t word = WordOf(index);
    return word < size_t(WordCount()) && (Word(int(word)) & Mask(index)) != 0u;
}

} // namespace Bramblekit::Utilities
