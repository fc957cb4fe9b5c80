// A bag of disposables with its owner's lifetime: `Clear` disposes the contents and keeps the bag
// usable, `Dispose` also retires the bag so that anything added later is disposed at once.
#pragma once

#include <vector>

#include "engine/reactive/Disposable.h"

namespace Engine {

class DisposableBag final : public IDisposable {
public:
    DisposableBag() = default;
    DisposableBag(const DisposableBag&) = delete;
    DisposableBag& operator=(const DisposableBag&) = delete;
    ~DisposableBag() override { Dispose(); }

    void Add(Disposable disposable);
    /// Disposes every item; the bag stays usable. Inline for the empty bag, the common case.
    void Clear() {
        if (!_items.empty()) {
            DisposeItems();
        }
    }
    void Dispose() override;

    bool IsDisposed() const { return _disposed; }
    size_t Count() const { return _items.size(); }

private:
    void DisposeItems();

    std::vector<Disposable> _items;
    std::vector<Disposable> _spare; // an emptied buffer kept for the next Clear
    bool _disposed = false;
};

} // namespace Engine
