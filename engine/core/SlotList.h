// An ordered list whose items each record their own slot in it, so taking one out needs no
// search: it leaves a hole (null) where it stood, and a walk by index that is under way is never
// disturbed. `Compact` closes the holes in one pass, keeping the order, and renumbers the items.
// `Owner` derives from the list and says where an item keeps its slot: `size_t& SlotOf(Item&)`.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// The slot an item has in a list it is not in.
inline constexpr size_t NO_SLOT = static_cast<size_t>(-1);

template <class Entry, class Owner> class SlotList {
public:
    /// What an entry points at: the entry is a raw pointer, or a unique_ptr for a list that owns.
    using Item = typename std::pointer_traits<Entry>::element_type;

    /// Walks the listed entries in order, passing over the holes.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        Iterator() = default;
        Iterator(const Entry* at, const Entry* end) : _at(at), _end(end) { PassHoles(); }

        reference operator*() const { return *_at; }
        pointer operator->() const { return _at; }
        Iterator& operator++() {
            ++_at;
            PassHoles();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void PassHoles() {
            while (_at != _end && !*_at) {
                ++_at;
            }
        }

        const Entry* _at = nullptr;
        const Entry* _end = nullptr;
    };

    void Add(Entry entry) {
        Slot(*entry) = _entries.size();
        _entries.push_back(std::move(entry));
        ++_count;
    }

    /// Leaves a hole where `item` stood and hands its entry back (null when it is not listed),
    /// so an owned item is freed only once the list is in order again.
    Entry Remove(Item& item) {
        size_t& slot = Slot(item);
        Entry taken{};
        if (Holds(slot, item)) {
            taken = std::exchange(_entries[slot], Entry{});
            _hasHoles = true;
            --_count;
        }
        slot = NO_SLOT;
        return taken;
    }

    void Compact() {
        if (!_hasHoles) {
            return;
        }
        size_t write = 0;
        for (size_t read = 0; read < _entries.size(); ++read) {
            if (_entries[read]) {
                if (read != write) {
                    _entries[write] = std::move(_entries[read]);
                }
                Slot(*_entries[write]) = write;
                ++write;
            }
        }
        _entries.erase(_entries.begin() + std::ptrdiff_t(write), _entries.end());
        _hasHoles = false;
    }

    /// The entries in order with the holes closed.
    const std::vector<Entry>& Compacted() {
        Compact();
        return _entries;
    }

    /// Position of `item` in the list with the holes closed; the list's length when not listed.
    size_t IndexOf(const Item& item) {
        Compact();
        const size_t slot = Slot(item);
        return Holds(slot, item) ? slot : _entries.size();
    }

    /// Puts `item` at `index` (the last place when beyond it), the others keeping their order;
    /// does nothing when it is not listed.
    void Move(Item& item, size_t index) {
        const size_t from = IndexOf(item);
        if (from == _entries.size()) {
            return;
        }
        const size_t to = std::min(index, _entries.size() - 1);
        const auto first = _entries.begin();
        if (to < from) {
            std::rotate(first + std::ptrdiff_t(to), first + std::ptrdiff_t(from), first + std::ptrdiff_t(from + 1));
        } else {
            std::rotate(first + std::ptrdiff_t(from), first + std::ptrdiff_t(from + 1), first + std::ptrdiff_t(to + 1));
        }
        for (size_t slot = std::min(from, to); slot <= std::max(from, to); ++slot) {
            Slot(*_entries[slot]) = slot;
        }
    }

    /// Slots, holes included: the bound of a walk by index.
    size_t SlotCount() const { return _entries.size(); }
    /// The item in `slot`, or null for a hole.
    Item* At(size_t slot) const { return std::to_address(_entries[slot]); }

    /// The listed entries, holes passed over; the list is left as it is.
    Iterator begin() const { return Iterator(_entries.data(), _entries.data() + _entries.size()); }
    Iterator end() const {
        const Entry* last = _entries.data() + _entries.size();
        return Iterator(last, last);
    }
    /// Listed entries, holes not counted.
    size_t size() const { return _count; }
    bool empty() const { return _count == 0; }

    void Reserve(size_t slots) { _entries.reserve(slots); }

    /// Drops every entry (freeing owned items) and ends with no holes.
    void Clear() {
        _entries.clear();
        _count = 0;
        _hasHoles = false;
    }

private:
    /// A const item works where the owner keeps slots as list bookkeeping, writable through it.
    template <class I> size_t& Slot(I& item) { return static_cast<Owner&>(*this).SlotOf(item); }
    bool Holds(size_t slot, const Item& item) const { return slot < _entries.size() && At(slot) == &item; }

    std::vector<Entry> _entries;
    size_t _count = 0;
    bool _hasHoles = false;
};

} // namespace Engine
