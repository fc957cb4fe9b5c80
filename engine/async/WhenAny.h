// Waits for the first of several tasks to end and gives its position (and value). The others run
// on, detached; their outcomes, failures included, are dropped. A failure of the first one to end
// is rethrown.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/AsyncCompletionSource.h"

namespace Engine {

namespace WhenAnyDetail {

template <class T, class Result>
AsyncTask<> Watch(AsyncTask<T> task, size_t index, AsyncCompletionSource<Result> first) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            first.TrySetResult(index);
        } else {
            T value = co_await std::move(task);
            first.TrySetResult(Result(index, std::move(value)));
        }
    } catch (...) {
        first.TrySetException(std::current_exception());
    }
}

template <class T, class Result> AsyncTask<Result> First(std::vector<AsyncTask<T>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    AsyncCompletionSource<Result> first;
    for (size_t i = 0; i < tasks.size(); ++i) {
        Watch<T, Result>(std::move(tasks[i]), i, first); // detached
    }
    co_return co_await first.Task();
}

} // namespace WhenAnyDetail

/// The position of the first task to end.
inline AsyncTask<size_t> WhenAny(std::vector<AsyncTask<>> tasks) {
    return WhenAnyDetail::First<void, size_t>(std::move(tasks));
}

/// The position and value of the first task to end.
template <class T>
requires(!std::is_void_v<T>) AsyncTask<std::pair<size_t, T>> WhenAny(std::vector<AsyncTask<T>> tasks) {
    return WhenAnyDetail::First<T, std::pair<size_t, T>>(std::move(tasks));
}

} // namespace Engine
