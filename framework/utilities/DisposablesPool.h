// A pool of reusable DisposableBags, one per member of an archetype: a bag is cleared when it
// comes back, and bags are handed out oldest-returned first. The pool grows by doubling, making
// each growth's bags in one block, and allocates nothing while it has free bags.
#pragma once

#include <cstdint>
#include <memory>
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
    Engine::DisposableBag& GetDisposable() { return Bag(TakeBag()); }
    /// Disposes the bag's contents and queues it for reuse. Bags the pool did not hand out, or
    /// has back already, are left alone.
    void ReturnDisposable(Engine::DisposableBag& disposable);

    // The same by bag number (bags are numbered in the order they were made), for owners that
    // keep the number and so spare the pool finding it.

    /// Hands out a bag as GetDisposable does and returns its number.
    int TakeBag();
    Engine::DisposableBag& Bag(int number) const { return *_bagsByNumber[size_t(number)]; }
    /// ReturnDisposable for the bag of this number.
    void ReturnBag(int number);

    /// Total number of bags made.
    int Capacity() const { return _capacity; }
    int UsedCount() const { return _usedCount; }
    int FreeCount() const { return _freeCount; }

private:
    struct Block {
        std::unique_ptr<Engine::DisposableBag[]> bags;
        int firstNumber;
        int count;
    };

    void MakeBags(int count);
    /// The bag's number, or -1 for a bag that is not the pool's.
    int NumberOf(const Engine::DisposableBag& bag) const;
    void PushFree(int number);
    int PopFree();
    /// Re-lays the free queue from its head into a larger ring.
    void ResizeFreeRing(int size);

    int _capacity = 0;
    std::vector<Block> _blocks;
    std::vector<Engine::DisposableBag*> _bagsByNumber;
    /// Per bag number: whether the bag is handed out. A bag is either handed out or in the
    /// free queue, so the used ones need no list of their own.
    std::vector<uint8_t> _used;
    int _usedCount = 0;
    /// Numbers of the free bags as a ring queue, oldest at `_freeHead`.
    std::vector<int> _freeDisposables;
    int _freeHead = 0;
    int _freeCount = 0;
};

} // namespace Bramblekit::Utilities
