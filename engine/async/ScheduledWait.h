// Base of the awaitables the scheduler resumes (Yield, NextFrame, DelayFrame, Delay, WaitUntil).
// The awaiter lives in the suspended coroutine's frame; the scheduler polls it once per tick of
// its timing. Under a cancellation token the wait ends at once, inline, when the token fires and
// the await throws OperationCanceled.
#pragma once

#include <concepts>
#include <coroutine>

#include "engine/async/AsyncPromiseBase.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/FrameTiming.h"

namespace Engine {

class AsyncScheduler;

class ScheduledWait : private CancellationListener {
public:
    ScheduledWait(const ScheduledWait&) = delete;
    ScheduledWait& operator=(const ScheduledWait&) = delete;
    ~ScheduledWait() override;

    bool await_ready();
    template <std::derived_from<AsyncPromiseBase> P> void await_suspend(std::coroutine_handle<P> handle) {
        Suspend(ResumePoint(handle, &handle.promise()));
    }
    void await_resume() const;

protected:
    ScheduledWait(FrameTiming timing, CancellationToken token) : _timing(timing), _token(std::move(token)) {}

    /// Checked before suspending: true goes on at once.
    virtual bool IsReadyNow() { return false; }
    /// Called when the coroutine suspends; subclasses note where they start.
    virtual void OnSuspend() {}
    /// Called once per tick of the timing after the suspension; true ends the wait.
    virtual bool Poll() = 0;

    FrameTiming Timing() const { return _timing; }

private:
    friend class AsyncScheduler;

    void Suspend(ResumePoint resume);
    bool IsOwnerDead() const { return _resume.IsOwnerDead(); }
    /// Leaves the scheduler and the token, then resumes the coroutine (which may destroy this).
    void Finish(bool canceled);
    void OnCanceled() override { Finish(true); }

    FrameTiming _timing;
    CancellationToken _token;
    ResumePoint _resume;
    AsyncScheduler* _scheduler = nullptr;
    size_t _slot = 0;
    bool _canceled = false;
};

} // namespace Engine
