#include "engine/async/AsyncPromiseBase.h"

#include <utility>

#include "engine/async/AsyncScheduler.h"
#include "engine/async/AsyncTaskBase.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/Logger.h"

namespace Engine {

AsyncPromiseBase* AsyncPromiseBase::_liveHead = nullptr;
size_t AsyncPromiseBase::_liveCount = 0;
uint64_t AsyncPromiseBase::_nextSerial = 0;

AsyncPromiseBase::AsyncPromiseBase() : _serial(_nextSerial++) {
    _next = _liveHead;
    if (_liveHead) {
        _liveHead->_prev = this;
    }
    _liveHead = this;
    ++_liveCount;
    // The scheduler is the one that sweeps suspended frames at quit; make sure it exists.
    AsyncScheduler::EnsureRunning();
}

AsyncPromiseBase::~AsyncPromiseBase() {
    Unlink();
}

void AsyncPromiseBase::Unlink() {
    if (_prev) {
        _prev->_next = _next;
    } else {
        _liveHead = _next;
    }
    if (_next) {
        _next->_prev = _prev;
    }
    --_liveCount;
}

size_t AsyncPromiseBase::LiveFrameCount() {
    return _liveCount;
}

std::coroutine_handle<> AsyncPromiseBase::OnFinished() noexcept {
    if (ResumePoint awaiter = std::exchange(_awaiter, {})) {
        if (!awaiter.IsOwnerDead()) {
            return awaiter.Handle();
        }
        // May free this frame too (through the task handle in the awaiter's frame): touch
        // nothing of ours after it.
        awaiter.Promise()->Abandon();
        return std::noop_coroutine();
    }
    if (!_holder) {
        ReportUnobservedFailure();
        _handle.destroy();
    }
    return std::noop_coroutine();
}

void AsyncPromiseBase::DestroyFrame() {
    if (AsyncTaskBase* holder = std::exchange(_holder, nullptr)) {
        holder->OnAbandoned();
    }
    _handle.destroy();
}

void AsyncPromiseBase::Abandon() {
    ResumePoint awaiter = std::exchange(_awaiter, {});
    DestroyFrame();
    if (awaiter) {
        awaiter.Resume();
    }
}

void AsyncPromiseBase::DestroyAllSuspended() {
    // Destroying one frame can free or detach others (task handles in its locals), so look for
    // the next unfinished frame from the start each time.
    for (;;) {
        AsyncPromiseBase* found = _liveHead;
        while (found && found->IsDone()) {
            found = found->_next;
        }
        if (!found) {
            return;
        }
        found->_awaiter = {};
        found->DestroyFrame();
    }
}

void AsyncPromiseBase::AbandonOrphaned() {
    // Abandoning resumes awaiters, which may finish, free or make other frames, so look again
    // from the start each time.
    const uint64_t sweepStart = _nextSerial;
    for (;;) {
        AsyncPromiseBase* found = _liveHead;
        while (found && (found->_serial >= sweepStart || found->IsDone() || !found->IsOwnerDead())) {
            found = found->_next;
        }
        if (!found) {
            return;
        }
        found->Abandon();
    }
}

void AsyncPromiseBase::ReleaseHolder() {
    _holder = nullptr;
    _awaiter = {};
    if (_handle.done()) {
        ReportUnobservedFailure();
        _handle.destroy();
    }
}

bool AsyncPromiseBase::SetAwaiter(ResumePoint awaiter) {
    if (_awaiter) {
        Logger::Error("[AsyncTask]: A task can be awaited by one coroutine at a time; a second await of it fails.");
        return false;
    }
    _awaiter = awaiter;
    return true;
}

void AsyncPromiseBase::RethrowFailure() {
    if (_failure) {
        _failureObserved = true;
        std::rethrow_exception(_failure);
    }
}

void AsyncPromiseBase::ReportUnobservedFailure() noexcept {
    if (!_failure || _failureObserved) {
        return;
    }
    _failureObserved = true;
    try {
        std::rethrow_exception(_failure);
    } catch (const OperationCanceled&) {
        // Cancellation is how a task is meant to stop; nobody needs to hear about it.
    } catch (const std::exception& failure) {
        Logger::Error(std::string("[AsyncTask]: Unhandled failure: ") + failure.what());
    } catch (...) {
        Logger::Error("[AsyncTask]: Unhandled failure: unknown exception");
    }
}

} // namespace Engine
