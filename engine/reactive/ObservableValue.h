// A value holder that tells its subscribers about every change: a subscriber gets the current
// value at once, then each new value; setting a value equal to the current one notifies nobody.
// Hand out `AsReadOnly()` (or a `const ReadOnlyObservableValue<T>&`) where others may only watch.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/reactive/ReadOnlyObservableValue.h"

namespace Engine {

template <class T> class ObservableValue final : public ReadOnlyObservableValue<T> {
    static_assert(std::equality_comparable<T>, "ObservableValue compares values to skip equal ones");
    using Base = ReadOnlyObservableValue<T>;

public:
    ObservableValue() : ObservableValue(T{}) {}
    explicit ObservableValue(T initial) : Base(std::make_shared<typename Base::State>(std::move(initial))) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    void SetValue(T value) {
        if (this->_state->value == value) {
            return;
        }
        SetValueAndForceNotify(std::move(value));
    }
    /// Sets the value and notifies every subscriber, even when it is unchanged.
    void SetValueAndForceNotify(T value) {
        auto state = this->_state;
        state->value = std::move(value);
        const uint64_t version = ++state->version;
        // When a subscriber sets another value, that value's dispatch reaches everyone; the rest
        // of this one would hand out a stale value, so it stops.
        T notified = state->value;
        state->subscribers.DispatchWhile([&] { return state->version == version; }, notified);
    }

    ReadOnlyObservableValue<T> AsReadOnly() const { return Base(this->_state); }
};

} // namespace Engine
