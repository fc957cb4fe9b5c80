// An eager C++20 task: calling the coroutine runs its body at once up to the first wait that
// really suspends. Awaiting a finished task goes on at once; finishing resumes the awaiter
// inline, so work that can complete in the same call does. `AsyncTask<>` has no result,
// `AsyncTask<T>` yields a T. Dropping the handle of a running task detaches it; a failure that
// nobody awaits is logged once as an unhandled failure.
#pragma once

#include <concepts>
#include <coroutine>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/AsyncPromise.h"
#include "engine/async/AsyncTaskBase.h"

namespace Engine {

template <class T = void> class AsyncTask final : public AsyncTaskBase {
public:
    using promise_type = AsyncPromise<T>;

    /// A task that is already complete (with no value for a T task).
    AsyncTask() = default;
    explicit AsyncTask(promise_type& promise) : AsyncTaskBase(promise) {}
    AsyncTask(AsyncTask&&) noexcept = default;
    AsyncTask& operator=(AsyncTask&&) noexcept = default;

    template <bool MOVE_RESULT> class Awaiter {
    public:
        explicit Awaiter(AsyncTask& task) : _task(task) {}
        bool await_ready() const { return _task.IsCompleted(); }
        /// A second awaiter of one task does not suspend; its await fails at once.
        template <std::derived_from<AsyncPromiseBase> P> bool await_suspend(std::coroutine_handle<P> handle) {
            _refused = !_task.AwaitFrom(ResumePoint(handle, &handle.promise()));
            return !_refused;
        }
        T await_resume() {
            if (_refused) {
                throw std::logic_error("task awaited by a second coroutine");
            }
            return _task.template TakeResult<MOVE_RESULT>();
        }

    private:
        AsyncTask& _task;
        bool _refused = false;
    };

    Awaiter<false> operator co_await() & { return Awaiter<false>(*this); }
    Awaiter<true> operator co_await() && { return Awaiter<true>(*this); }

    /// The outcome of a completed task: its value, or its failure rethrown.
    T GetResult() { return TakeResult<false>(); }

private:
    template <bool MOVE_RESULT> T TakeResult() {
        RethrowOutcome();
        if (!IsCompleted()) {
            throw std::logic_error("AsyncTask result read before the task completed");
        }
        if constexpr (!std::is_void_v<T>) {
            if (!_promise) {
                throw std::logic_error("a default AsyncTask has no result");
            }
            T& value = static_cast<promise_type*>(_promise)->Value();
            if constexpr (MOVE_RESULT) {
                return std::move(value);
            } else {
                return value;
            }
        }
    }
};

template <class T> AsyncTask<T> AsyncPromise<T>::get_return_object() {
    SetHandle(std::coroutine_handle<AsyncPromise>::from_promise(*this));
    return AsyncTask<T>(*this);
}

inline AsyncTask<void> AsyncPromise<void>::get_return_object() {
    SetHandle(std::coroutine_handle<AsyncPromise>::from_promise(*this));
    return AsyncTask<void>(*this);
}

} // namespace Engine
