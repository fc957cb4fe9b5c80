// Waits for every one of several tasks. The tasks already run (they are eager), so this
// completes at once when they all have. A failure is rethrown once all have ended; the first
// one wins and the others count as observed.
#pragma once

#include <concepts>
#include <exception>
#include <vector>

#include "engine/async/AsyncTask.h"

namespace Engine {

inline AsyncTask<> WhenAll(std::vector<AsyncTask<>> tasks) {
    std::exception_ptr firstFailure;
    for (AsyncTask<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

/// The results in the order of the tasks.
template <class T>
requires(!std::is_void_v<T>) AsyncTask<std::vector<T>> WhenAll(std::vector<AsyncTask<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr firstFailure;
    for (AsyncTask<T>& task : tasks) {
        try {
            results.push_back(co_await std::move(task));
        } catch (...) {
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
    co_return results;
}

/// As the vector forms, for tasks of one type listed as arguments.
template <class T, std::same_as<AsyncTask<T>>... Rest> auto WhenAll(AsyncTask<T> first, Rest... rest) {
    std::vector<AsyncTask<T>> all;
    all.push_back(std::move(first));
    (all.push_back(std::move(rest)), ...);
    return WhenAll(std::move(all));
}

} // namespace Engine
