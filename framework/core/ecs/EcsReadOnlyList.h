// The array-backed list of object pointers the ECS uses for every entity and component list:
// swap removal (order is not kept), doubling growth, and no allocation once it is large enough.
//
// The ECS hands lists out as `const EcsReadOnlyList<T>&`: other code counts, indexes and walks
// them; only the ECS, holding them mutably, adds, removes and clears.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

namespace Bramblekit::Core::ECS {

template <class T> class EcsReadOnlyList {
public:
    static constexpr int DEFAULT_CAPACITY = 10;

    /// The end of a walk: wherever the list's count is at that step.
    struct End {};

    /// Walks slots from 0 while the position is below the list's count at each step, so a
    /// list that changes under the walk never reads past its live items. Removing the current
    /// item moves the last one into its slot, which the walk then skips.
    class Iterator {
    public:
        explicit Iterator(const EcsReadOnlyList* list) : _list(list) {}
        T* operator*() const { return (*_list)[_position]; }
        Iterator& operator++() {
            ++_position;
            return *this;
        }
        bool operator!=(End) const { return _position < _list->Count(); }

    private:
        const EcsReadOnlyList* _list;
        int _position = 0;
    };

    EcsReadOnlyList() : EcsReadOnlyList(DEFAULT_CAPACITY) {}
    /// `capacity` is at least 1: doubling never grows an empty array.
    explicit EcsReadOnlyList(int capacity) : _items(MakeArray(capacity)), _capacity(capacity) {
        assert(capacity >= 1 && "an empty list could never grow");
    }
    EcsReadOnlyList(EcsReadOnlyList&&) noexcept = default;
    EcsReadOnlyList& operator=(EcsReadOnlyList&&) noexcept = default;

    int Count() const { return _count; }
    /// The item in slot `index`; callers stay below Count().
    T* operator[](int index) const {
        assert(index >= 0 && index < _count);
        return _items[size_t(index)];
    }
    Iterator begin() const { return Iterator(this); }
    End end() const { return {}; }

    // Mutation, for the ECS only.
    int Capacity() const { return _capacity; }
    void IncreaseCapacity();
    void Add(T* item);
    /// Removes the first slot holding `item` by moving the last item into it; no-op if absent.
    void Remove(const T* item);
    /// Empties slot `index` by moving the last item into it; returns the moved item, or null
    /// when `index` was the last slot. Owners that know their items' slots remove in O(1).
    T* RemoveAt(int index);
    /// Forgets every item; the array keeps its length.
    void Clear() { _count = 0; }

private:
    static std::unique_ptr<T* []> MakeArray(int capacity) { return std::make_unique<T*[]>(size_t(capacity)); }

    std::unique_ptr<T*[]> _items;
    int _count = 0;
    int _capacity;
};

template <class T> void EcsReadOnlyList<T>::IncreaseCapacity() {
    const int grown = _capacity * 2;
    std::unique_ptr<T*[]> items = MakeArray(grown);
    for (int i = 0; i < _count; ++i) {
        items[size_t(i)] = _items[size_t(i)];
    }
    _items = std::move(items);
    _capacity = grown;
}

template <class T> void EcsReadOnlyList<T>::Add(T* item) {
    if (_count == _capacity) {
        IncreaseCapacity();
    }
    _items[size_t(_count++)] = item;
}

template <class T> void EcsReadOnlyList<T>::Remove(const T* item) {
    for (int i = 0; i < _count; ++i) {
        if (_items[size_t(i)] == item) {
            RemoveAt(i);
            return;
        }
    }
}

template <class T> T* EcsReadOnlyList<T>::RemoveAt(int index) {
    assert(index >= 0 && index < _count);
    const int last = --_count;
    T* moved = index < last ? _items[size_t(last)] : nullptr;
    _items[size_t(index)] = _items[size_t(last)];
    _items[size_t(last)] = nullptr;
    return moved;
}

} // namespace Bramblekit::Core::ECS
