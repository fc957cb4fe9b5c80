// The read-only view of an ObservableValue: read the value and subscribe, never set. Views are
// cheap to copy and stay valid (and readable) after the value's owner is gone.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"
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
    /// The value as a stream: the current value first, then each change.
    Observable<T> AsObservable() const {
        return Observable<T>(
            [view = *this](Observer<T> observer) { return view.Subscribe(std::move(observer.onNext)); });
    }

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
    // On the list before the replay, so a value set during the replay reaches this subscriber.
    auto state = _state;
    T current = state->value;
    return state->subscribers.AddAndCall(std::move(handler), current);
}

} // namespace Engine
