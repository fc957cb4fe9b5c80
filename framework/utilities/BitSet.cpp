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

void BitSet::SetBit(int index) {
    const size_t word = WordOf(index);
    if (word == 0) {
        _firstWord |= Mask(index);
        return;
    }
    if (word > _laterWords.size()) {
        _laterWords.resize(word, 0u);
    }
    _laterWords[word - 1] |= Mask(index);
}

void BitSet::ClearBit(int index) {
    const size_t word = WordOf(index);
    if (word == 0) {
        _firstWord &= ~Mask(index);
    } else if (word <= _laterWords.size()) {
        _laterWords[word - 1] &= ~Mask(index);
    }
}

void BitSet::ClearAll() {
    _firstWord = 0u;
    std::fill(_laterWords.begin(), _laterWords.end(), 0u);
}

void BitSet::UniteWith(const BitSet& other) {
    _firstWord |= other._firstWord;
    if (other._laterWords.size() > _laterWords.size()) {
        _laterWords.resize(other._laterWords.size(), 0u);
    }
    for (size_t i = 0; i < other._laterWords.size(); ++i) {
        _laterWords[i] |= other._laterWords[i];
    }
}

bool BitSet::IsBitSet(int index) const {
    const size_t word = WordOf(index);
    return word < size_t(WordCount()) && (Word(int(word)) & Mask(index)) != 0u;
}

} // namespace Bramblekit::Utilities
