#include "engine/reactive/DisposableBag.h"

#include <utility>

namespace Engine {

void DisposableBag::Add(Disposable disposable) {
    if (_disposed) {
        disposable.Dispose();
        return;
    }
    _items.push_back(std::move(disposable));
}

void DisposableBag::Clear() {
    // Taken out first: disposing an item may add to this bag or clear it again.
    std::vector<Disposable> items = std::exchange(_items, {});
    for (Disposable& item : items) {
        item.Dispose();
    }
}

void DisposableBag::Dispose() {
    _disposed = true;
    Clear();
}

} // namespace Engine
