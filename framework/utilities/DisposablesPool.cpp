#include "framework/utilities/DisposablesPool.h"

#include <cassert>
#include <functional>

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

int DisposablesPool::TakeBag() {
    if (_freeCount == 0) {
        IncreaseCapacity();
    }
    const int number = PopFree();
    _used[size_t(number)] = 1;
    ++_usedCount;
    return number;
}

void DisposablesPool::ReturnDisposable(Engine::DisposableBag& disposable) {
    const int number = NumberOf(disposable);
    if (number >= 0) {
        ReturnBag(number);
    }
}

void DisposablesPool::ReturnBag(int number) {
    if (!_used[size_t(number)]) {
        return;
    }
    // Marked free before its contents go: a disposal that returns this bag again finds nothing
    // to do, and the bag is queued only once it is empty.
    _used[size_t(number)] = 0;
    --_usedCount;
    Bag(number).Clear();
    PushFree(number);
}

void DisposablesPool::MakeBags(int count) {
    const int first = _capacity;
    _capacity += count;
    _blocks.push_back({std::make_unique<Engine::DisposableBag[]>(size_t(count)), first, count});
    _bagsByNumber.reserve(size_t(_capacity));
    _used.resize(size_t(_capacity), 0);
    for (int i = 0; i < count; ++i) {
        _bagsByNumber.push_back(&_blocks.back().bags[size_t(i)]);
        PushFree(first + i);
    }
}

int DisposablesPool::NumberOf(const Engine::DisposableBag& bag) const {
    // std::less orders pointers into different blocks too.
    const std::less<const Engine::DisposableBag*> before;
    for (const Block& block : _blocks) {
        const Engine::DisposableBag* begin = &block.bags[0];
        if (!before(&bag, begin) && before(&bag, begin + block.count)) {
            return block.firstNumber + int(&bag - begin);
        }
    }
    return -1;
}

void DisposablesPool::PushFree(int number) {
    const int ring = int(_freeDisposables.size());
    assert(_freeCount < ring);
    // The tail is less than a ring's length past the head: one wrap at most, and no division.
    const int tail = _freeHead + _freeCount;
    _freeDisposables[size_t(tail < ring ? tail : tail - ring)] = number;
    ++_freeCount;
}

int DisposablesPool::PopFree() {
    const int number = _freeDisposables[size_t(_freeHead)];
    if (++_freeHead == int(_freeDisposables.size())) {
        _freeHead = 0;
    }
    --_freeCount;
    return number;
}

void DisposablesPool::ResizeFreeRing(int size) {
    std::vector<int> ring(size_t(size), 0);
    for (int i = 0; i < _freeCount; ++i) {
        ring[size_t(i)] = _freeDisposables[size_t((_freeHead + i) % int(_freeDisposables.size()))];
    }
    _freeDisposables = std::move(ring);
    _freeHead = 0;
}

} // namespace Bramblekit::Utilities
