// A pool of reusable DisposableBags, one per member of an archetype: a bag is cleared when it
// comes back, and bags are handed out oldest-returned first. The pool grows by doubling and
// allocates nothing while it has free bags.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/reactive/DisposableBag.h"

namespace Bramblekit::Utilities {

class DisposablesPool {
public:
    /// Makes `initCapacity` (at least 1) free bags.
    explicit DisposablesPool(int initCapacity);
    DisposablesPool(const DisposablesPool&) = delete;
    DisposablesPool& operator=(const DisposablesPool&) = delete;

    /// Doubles the number of bags; the new ones go to the back of the free queue.
    void IncreaseCapacity();
    /// The free bag returned longest ago (or made first), growing the pool when none is free.
    Engine::DisposableBag& GetDisposable();
    /// Disposes the bag's contents and queues it for reuse. Bags the pool did not hand out are
    /// left alone.
    void ReturnDisposable(Engine::DisposableBag& disposable);

    /// Total number of bags made.
    int Capacity() const { return _capacity; }
    int UsedCount() const { return int(_usedDisposables.size()); }
    int FreeCount() const { return _freeCount; }

private:
    static constexpr size_t NOT_USED = static_cast<size_t>(-1);

    void MakeBags(int count);
    void PushFree(Engine::DisposableBag* bag);
    Engine::DisposableBag* PopFree();
    /// Re-lays the free queue from its head into a larger ring.
    void ResizeFreeRing(int size);

    int _capacity = 0;
    std::vector<std::unique_ptr<Engine::DisposableBag>> _bags;
    /// Bags handed out; swap removal through `_usedSlots`.
    std::vector<Engine::DisposableBag*> _usedDisposables;
    /// Every bag's position in `_usedDisposables`, or NOT_USED. Keys are made with the bags, so
    /// handing out and taking back never allocates.
    std::unordered_map<const Engine::DisposableBag*, size_t> _usedSlots;
    /// Free bags as a ring queue, oldest at `_freeHead`.
    std::vector<Engine::DisposableBag*> _freeDisposables;
    int _freeHead = 0;
    int _freeCount = 0;
};

} // namespace Bramblekit::Utilities
