// The read-only view of an ObservableValue: read the value and subscribe, never set. Views are
// cheap to copy and stay valid (and readable) after the value's owner is gone.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/SubscriberList.h"

namespace Engine {

template <class T> class ObservableValue;

template <class T> class ReadOnlyObservableValue {
public:
    using Handler = std::function<void(const T&)>;

    /// An empty view; only assignment makes it usable.
    ReadOnlyObservableValue() = default;

    const T& Value() const {
        assert(_state && "reading an empty observable value view");
        return _state->value;
    }
    /// Subscribes `handler` and calls it at once with the current value.
    Disposable Subscribe(Handler handler) const;
    size_t SubscriberCount() const { return _state->subscribers.Count(); }

protected:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        /// Counts assignments, so a dispatch can tell that a newer value has been sent.
        uint64_t version = 0;
        SubscriberList<const T&> subscribers;
    };

    explicit ReadOnlyObservableValue(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;

private:
    friend class ObservableValue<T>;
};

template <class T> Disposable ReadOnlyObservableValue<T>::Subscribe(Handler handler) const {
    // Keep a handle to the handler so the replay runs the very function now on the list: a value
    // set during the replay then reaches this subscriber too.
    auto state = _state;
    Disposable subscription = state->subscribers.Add(handler);
    T current = state->value;
    handler(current);
    return subscription;
}

} // namespace Engine
