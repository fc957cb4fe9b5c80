// The set of packed search states seen so far: open addressing with linear probing over one flat
// array of keys, an all-ones first word marking a free slot. The caller hashes each key once and
// passes the hash along, so it can also pick a shard or prefetch the slot ahead of the insert.
// Storage grows by doubling at three-quarters load; nothing is allocated per key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillmoor::Utilities {

template <int Words> class PackedStateSet {
public:
    using Key = std::array<uint64_t, Words>;

    static uint64_t Hash(const Key& key) {
        uint64_t h = 0x9e3779b97f4a7c15ull;
        for (uint64_t word : key) {
            h = Mix(h ^ word);
        }
        return h;
    }

    /// Word by word, without a call to memcmp.
    static bool Equal(const Key& a, const Key& b) {
        bool equal = true;
        for (int i = 0; i < Words; ++i) {
            equal &= a[i] == b[i];
        }
        return equal;
    }

    PackedStateSet() { Resize(1024); }

    /// Adds `key` (whose Hash is `hash`); false when it was already there.
    bool Insert(const Key& key, uint64_t hash) {
        if ((_size + 1) * 4 > _slots.size() * 3) {
            Resize(_slots.size() * 2);
        }
        for (size_t i = hash & _mask;; i = (i + 1) & _mask) {
            Key& slot = _slots[i];
            if (slot[0] == FREE) {
                slot = key;
                ++_size;
                return true;
            }
            if (Equal(slot, key)) {
                return false;
            }
        }
    }

    void Prefetch(uint64_t hash) const { __builtin_prefetch(&_slots[hash & _mask]); }

    size_t Size() const { return _size; }

private:
    static constexpr uint64_t FREE = ~uint64_t(0);

    static uint64_t Mix(uint64_t x) {
        x ^= x >> 32;
        x *= 0xd6e8feb86659fd93ull;
        x ^= x >> 32;
        x *= 0xd6e8feb86659fd93ull;
        return x ^ (x >> 32);
    }

    void Resize(size_t capacity) {
        std::vector<Key> old(capacity, FreeKey());
        old.swap(_slots);
        _mask = capacity - 1;
        for (const Key& key : old) {
            if (key[0] != FREE) {
                for (size_t i = Hash(key) & _mask;; i = (i + 1) & _mask) {
                    if (_slots[i][0] == FREE) {
                        _slots[i] = key;
                        break;
                    }
                }
            }
        }
    }

    static Key FreeKey() {
        Key key{};
        key[0] = FREE;
        return key;
    }

    std::vector<Key> _slots;
    size_t _mask = 0;
    size_t _size = 0;
};

} // namespace Quillmoor::Utilities
