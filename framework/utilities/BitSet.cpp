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
    if (word >= _bits.size()) {
        _bits.resize(word + 1, 0u);
    }
    _bits[word] |= Mask(index);
}

void BitSet::ClearBit(int index) {
    const size_t word = WordOf(index);
    if (word < _bits.size()) {
        _bits[word] &= ~Mask(index);
    }
}

void BitSet::ClearAll() {
    std::fill(_bits.begin(), _bits.end(), 0u);
}

bool BitSet::IsSubsetOf(const BitSet& other) const {
    const size_t shared = std::min(_bits.size(), other._bits.size());
    for (size_t i = 0; i < shared; ++i) {
        if ((_bits[i] & other._bits[i]) != _bits[i]) {
            return false;
        }
    }
    // Bits in words the other set does not have cannot be in it.
    for (size_t i = shared; i < _bits.size(); ++i) {
        if (_bits[i] != 0u) {
            return false;
        }
    }
    return true;
}

bool BitSet::IsIntersectWith(const BitSet& other) const {
    const size_t shared = std::min(_bits.size(), other._bits.size());
    for (size_t i = 0; i < shared; ++i) {
        if ((_bits[i] & other._bits[i]) != 0u) {
            return true;
        }
    }
    return false;
}

bool BitSet::IsBitSet(int index) const {
    const size_t word = WordOf(index);
    return word < _bits.size() && (_bits[word] & Mask(index)) != 0u;
}

} // namespace Bramblekit::Utilities
