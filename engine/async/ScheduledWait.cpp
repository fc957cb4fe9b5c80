#include "engine/async/ScheduledWait.h"

#include "engine/async/AsyncScheduler.h"
#include "engine/async/OperationCanceled.h"

namespace Engine {

ScheduledWait::~ScheduledWait() {
    // A frame destroyed while waiting (owner died, shutdown) takes its awaiter with it.
    if (_scheduler) {
        _scheduler->Unschedule(*this);
        _token.RemoveListener(*this);
    }
}

bool ScheduledWait::await_ready() {
    if (_token.IsCancellationRequested()) {
        _canceled = true;
        return true;
    }
    return IsReadyNow();
}

void ScheduledWait::Suspend(ResumePoint resume) {
    _resume = resume;
    OnSuspend();
    AsyncScheduler::Current().Schedule(*this);
    _token.AddListener(*this);
}

void ScheduledWait::Finish(bool canceled) {
    if (_scheduler) {
        _scheduler->Unschedule(*this);
    }
    if (!canceled) {
        // Cancellation has already taken this listener off the token.
        _token.RemoveListener(*this);
    }
    _canceled = canceled;
    _resume.Resume();
}

void ScheduledWait::await_resume() const {
    if (_canceled) {
        throw OperationCanceled();
    }
}

} // namespace Engine
