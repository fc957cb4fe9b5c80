// A frame routine: a generator coroutine the engine steps, one step per wait it yields
// (`co_yield RoutineWait::NextFrame()`, `co_yield RoutineWait::Seconds(1.f)`, or
// `co_yield OtherRoutine()` to run another routine to its end). It does nothing until started
// (Engine::StartRoutine); the first step then runs at once.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/reactive/RoutineFramePool.h"
#include "engine/reactive/RoutineWait.h"

namespace Engine {

class FrameRoutine {
public:
    class promise_type {
    public:
        // Coroutine frames come from the routine pool, so routines started during play reuse
        // the memory of those that ended.
        static void* operator new(size_t bytes) { return RoutineFramePool::Allocate(bytes); }
        static void operator delete(void* frame, size_t bytes) noexcept { RoutineFramePool::Free(frame, bytes); }

        FrameRoutine get_return_object() {
            return FrameRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        /// A yielded routine nobody took goes with the one that yielded it.
        ~promise_type() {
            if (_nested) {
                _nested.destroy();
            }
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        std::suspend_always yield_value(RoutineWait wait) {
            _wait = wait;
            return {};
        }
        // The yielded routine's handle is kept as it is: no box to allocate per nested routine.
        std::suspend_always yield_value(FrameRoutine nested) {
            _nested = std::exchange(nested._handle, {});
            return {};
        }
        void return_void() const {}
        void unhandled_exception() noexcept { _failure = std::current_exception(); }

    private:
        friend class FrameRoutine;
        RoutineWait _wait = RoutineWait::NextFrame();
        std::coroutine_handle<promise_type> _nested;
        std::exception_ptr _failure;
    };

    FrameRoutine(FrameRoutine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    FrameRoutine& operator=(FrameRoutine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    FrameRoutine(const FrameRoutine&) = delete;
    FrameRoutine& operator=(const FrameRoutine&) = delete;
    ~FrameRoutine() { Destroy(); }

    bool IsDone() const { return !_handle || _handle.done(); }
    /// Runs the body up to its next yield or its end.
    void Step() { _handle.resume(); }
    /// The wait the last step yielded.
    RoutineWait Wait() const { return _handle.promise()._wait; }
    /// The routine the last step yielded, taken out so it can be stepped on its own; an empty
    /// routine (done at once) when the step yielded a wait.
    FrameRoutine TakeNested() { return FrameRoutine(std::exchange(_handle.promise()._nested, {})); }
    /// Rethrows what the body failed with, if it did.
    void RethrowFailure() const {
        if (_handle && _handle.promise()._failure) {
            std::rethrow_exception(_handle.promise()._failure);
        }
    }

private:
    explicit FrameRoutine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    void Destroy() {
        if (auto handle = std::exchange(_handle, {})) {
            handle.destroy();
        }
    }

    std::coroutine_handle<promise_type> _handle;
};

} // namespace Engine
