// A task completed by hand: `Task()` hands out tasks that finish when the source is given a
// result, a failure or a cancellation, whichever comes first; the waiting coroutines are resumed
// inline from that call. A task taken after the outcome is set is complete at once. Copies of a
// source share one outcome.
#pragma once

#include <algorithm>
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/AsyncTask.h"
#include "engine/async/OperationCanceled.h"

namespace Engine {

template <class T = void> class AsyncCompletionSource {
    // std::optional cannot hold void; a void source stores an empty marker.
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

    class Awaiter;

    struct State {
        std::optional<Stored> result;
        std::exception_ptr failure;
        std::vector<Awaiter*> waiting;
        bool IsSet() const { return result.has_value() || failure != nullptr; }
    };

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : _state(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() { std::erase(_state->waiting, this); }

        bool await_ready() const { return _state->IsSet(); }
        template <std::derived_from<AsyncPromiseBase> P> void await_suspend(std::coroutine_handle<P> handle) {
            _resume = ResumePoint(handle, &handle.promise());
            _state->waiting.push_back(this);
        }
        T await_resume() const {
            if (_state->failure) {
                std::rethrow_exception(_state->failure);
            }
            if constexpr (!std::is_void_v<T>) {
                return *_state->result;
            }
        }
        void Resume() const { _resume.Resume(); }

    private:
        std::shared_ptr<State> _state;
        ResumePoint _resume;
    };

public:
    AsyncCompletionSource() : _state(std::make_shared<State>()) {}

    /// A task that finishes with the source's outcome.
    AsyncTask<T> Task() const { return Await(_state); }
    bool IsSet() const { return _state->IsSet(); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return TrySet([&] { _state->result.emplace(std::move(value)); });
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() {
        return TrySet([&] { _state->result.emplace(true); });
    }
    bool TrySetException(std::exception_ptr failure) {
        return TrySet([&] { _state->failure = std::move(failure); });
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

private:
    static AsyncTask<T> Await(std::shared_ptr<State> state) { co_return co_await Awaiter(state); }

    template <class Set> bool TrySet(Set set) {
        if (_state->IsSet()) {
            return false;
        }
        set();
        // Each resumed coroutine may take or drop other waiters; take them one at a time.
        auto state = _state;
        while (!state->waiting.empty()) {
            Awaiter* awaiter = state->waiting.front();
            state->waiting.erase(state->waiting.begin());
            awaiter->Resume();
        }
        return true;
    }

    std::shared_ptr<State> _state;
};

} // namespace Engine
