#include "framework/utilities/DisposablesPool.h"

#include <cassert>

namespace Bramblekit::Utilities {

DisposablesPool::DisposablesPool(int initCapacity) {
    assert(initCapacity >= 1 && "an empty pool could never grow");
    ResizeFreeRing(initCapacity);
    MakeBags(initCapacity);
}

void DisposablesPool::IncreaseCapacity() {
    const int added = _capacity;
    ResizeFreeRing(_capacity * 2);
    MakeBags(added);
}

Engine::DisposableBag& DisposablesPool::GetDisposable() {
    if (_freeCount == 0) {
        IncreaseCapacity();
    }
    Engine::DisposableBag* bag = PopFree();
    _usedSlots[bag] = _usedDisposables.size();
    _usedDisposables.push_back(bag);
    return *bag;
}

void DisposablesPool::ReturnDisposable(Engine::DisposableBag& disposable) {
    auto slot = _usedSlots.find(&disposable);
    if (slot == _usedSlots.end() || slot->second == NOT_USED) {
        return;
    }
    const size_t index = slot->second;
    slot->second = NOT_USED;
    Engine::DisposableBag* moved = _usedDisposables.back();
    _usedDisposables[index] = moved;
    _usedDisposables.pop_back();
    if (moved != &disposable) {
        _usedSlots[moved] = index;
    }
    // Off the used list before its contents go: a disposal that returns this bag again finds
    // nothing to do, and the bag is queued only once it is empty.
    disposable.Clear();
    PushFree(&disposable);
}

void DisposablesPool::MakeBags(int count) {
    _capacity += count;
    _bags.reserve(size_t(_capacity));
    _usedDisposables.reserve(size_t(_capacity));
    _usedSlots.reserve(size_t(_capacity));
    for (int i = 0; i < count; ++i) {
        _bags.push_back(std::make_unique<Engine::DisposableBag>());
        _usedSlots.emplace(_bags.back().get(), NOT_USED);
        PushFree(_bags.back().get());
    }
}

void DisposablesPool::PushFree(Engine::DisposableBag* bag) {
    const int ring = int(_freeDisposables.size());
    assert(_freeCount < ring);
    _freeDisposables[size_t((_freeHead + _freeCount) % ring)] = bag;
    ++_freeCount;
}

Engine::DisposableBag* DisposablesPool::PopFree() {
    Engine::DisposableBag* bag = _freeDisposables[size_t(_freeHead)];
    _freeHead = (_freeHead + 1) % int(_freeDisposables.size());
    --_freeCount;
    return bag;
}

void DisposablesPool::ResizeFreeRing(int size) {
    std::vector<Engine::DisposableBag*> ring(size_t(size), nullptr);
    for (int i = 0; i < _freeCount; ++i) {
        ring[size_t(i)] = _freeDisposables[size_t((_freeHead + i) % int(_freeDisposables.size()))];
    }
    _freeDisposables = std::move(ring);
    _freeHead = 0;
}

} // namespace Bramblekit::Utilities
