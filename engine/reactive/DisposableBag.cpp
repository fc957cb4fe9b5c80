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

void DisposableBag::DisposeItems() {
    // Taken out first: disposing an item may add to this bag or clear it again. The bag goes on
    // in the spare buffer, and the emptied one becomes the spare, so a bag filled and cleared
    // over and over (a cube's roll, a selection) stops allocating once both buffers have room.
    std::vector<Disposable> items = std::exchange(_items, std::move(_spare));
    _spare.clear(); // moved from, so empty already; cleared so nothing rests on that
    for (Disposable& item : items) {
        item.Dispose();
    }
    items.clear();
    _spare = std::move(items);
}

void DisposableBag::Dispose() {
    _disposed = true;
    Clear();
    std::vector<Disposable>().swap(_spare); // nothing is kept from now on
}

} // namespace Engine
