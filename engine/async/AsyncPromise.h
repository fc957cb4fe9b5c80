// The promise types of AsyncTask<T>: the shared base plus the result slot (none for void).
#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include "engine/async/AsyncPromiseBase.h"

namespace Engine {

template <class T> class AsyncTask;

template <class T> class AsyncPromise final : public AsyncPromiseBase {
public:
    using AsyncPromiseBase::AsyncPromiseBase;

    AsyncTask<T> get_return_object();
    template <class U>
    requires std::convertible_to<U&&, T>
    void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }

    T& Value() { return *_value; }

private:
    std::optional<T> _value;
};

template <> class AsyncPromise<void> final : public AsyncPromiseBase {
public:
    using AsyncPromiseBase::AsyncPromiseBase;

    AsyncTask<void> get_return_object();
    void return_void() const {}
};

} // namespace Engine
