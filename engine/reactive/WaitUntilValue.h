// Waits until an observable value holds a given value (or one that satisfies a test). The value
// is looked at once when the wait starts, so a value that already holds completes at once; after
// that every change is looked at as it happens, and the waiter goes on inline from that change.
#pragma once

#include <concepts>

#include "engine/async/AsyncCompletionSource.h"
#include "engine/async/CancellationToken.h"
#include "engine/reactive/ReadOnlyObservableValue.h"

namespace Engine {

/// Completes with the first value (current or later) for which `predicate` holds.
template <class T, std::predicate<const T&> Predicate>
AsyncTask<T> WaitUntilValue(ReadOnlyObservableValue<T> value, Predicate predicate, CancellationToken token = {}) {
    AsyncCompletionSource<T> matched;
    Disposable watch = value.Subscribe([matched, predicate](const T& current) mutable {
        if (predicate(current)) {
            matched.TrySetResult(current);
        }
    });
    CancellationRegistration cancel = token.Register([matched]() mutable { matched.TrySetCanceled(); });
    co_return co_await matched.Task();
}

/// Completes once the value equals `expected`.
template <class T>
AsyncTask<> WaitUntilValue(ReadOnlyObservableValue<T> value, T expected, CancellationToken token = {}) {
    co_await WaitUntilValue(
        std::move(value), [expected](const T& current) { return current == expected; }, std::move(token));
}

} // namespace Engine
