// What every task coroutine's promise shares: the eager start, the owner it records, the one
// awaiter it resumes inline on completion, its failure, and membership in the list of live task
// frames that shutdown sweeps.
//
// Owner rule: when a task coroutine's first parameter is an Engine::Object (for a member
// coroutine that is the object itself), the promise records the object's liveness. Every
// resumption checks it; a frame whose owner is destroyed is destroyed instead of resumed, and a
// frame that waits on something no frame tick looks at (a completion source, an observable value)
// is found by the scheduler's sweep for frames whose owner has died.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/async/ResumePoint.h"
#include "engine/core/Object.h"

namespace Engine {

class AsyncTaskBase;

class AsyncPromiseBase {
public:
    AsyncPromiseBase();
    template <class First, class... Rest> explicit AsyncPromiseBase(First& first, Rest&...) : AsyncPromiseBase() {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<First>>) {
            _owner = first.GetLiveness();
        }
    }
    ~AsyncPromiseBase();
    AsyncPromiseBase(const AsyncPromiseBase&) = delete;
    AsyncPromiseBase& operator=(const AsyncPromiseBase&) = delete;

    class FinalAwaiter {
    public:
        explicit FinalAwaiter(AsyncPromiseBase& promise) : _promise(promise) {}
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return _promise.OnFinished(); }
        void await_resume() const noexcept {}

    private:
        AsyncPromiseBase& _promise;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return FinalAwaiter(*this); }
    void unhandled_exception() noexcept { _failure = std::current_exception(); }

    bool IsOwnerDead() const { return _owner && !_owner->alive; }
    bool IsDone() const { return _handle.done(); }

    /// Destroys the frame (its owner died). The task object sees a cancelled task and the
    /// awaiter, if any, is resumed to find OperationCanceled.
    void Abandon();
    /// Destroys every live frame that has not finished, resuming nobody. Runtime shutdown.
    static void DestroyAllSuspended();
    /// Abandons every unfinished frame whose owner has died; frames made meanwhile wait for the
    /// next sweep.
    static void AbandonOrphaned();
    /// Live task frames, finished or not; for tests and diagnostics.
    static size_t LiveFrameCount();

    // The task object's side.
    void AttachHolder(AsyncTaskBase* holder) { _holder = holder; }
    /// The task object let go: a finished frame goes now, a running one runs on detached.
    void ReleaseHolder();
    /// Records the coroutine to resume on completion. A task has one awaiter at a time: a second
    /// is refused (false) with an error line.
    bool SetAwaiter(ResumePoint awaiter);
    /// Rethrows the body's failure, if any; a rethrown failure counts as observed.
    void RethrowFailure();

protected:
    void SetHandle(std::coroutine_handle<> handle) { _handle = handle; }

private:
    std::coroutine_handle<> OnFinished() noexcept;
    void DestroyFrame();
    void ReportUnobservedFailure() noexcept;
    void Unlink();

    std::shared_ptr<Liveness> _owner;
    std::coroutine_handle<> _handle;
    AsyncTaskBase* _holder = nullptr;
    ResumePoint _awaiter;
    std::exception_ptr _failure;
    bool _failureObserved = false;
    AsyncPromiseBase* _prev = nullptr;
    AsyncPromiseBase* _next = nullptr;
    /// Order of creation, so a sweep can leave alone the frames made while it runs.
    uint64_t _serial;

    static AsyncPromiseBase* _liveHead;
    static size_t _liveCount;
    static uint64_t _nextSerial;
};

} // namespace Engine
