/*
 * Owns the state that tokens share, and cancels it directly, through linked parents or by a
 * deadline the scheduler watches.
 */
#include "engine/async/CancellationTokenSource.h"

#include "engine/async/AsyncScheduler.h"
#include "engine/core/Time.h"

namespace Engine {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> parents) {
    CancellationTokenSource source;
    for (const CancellationToken& parent : parents) {
        // A default token has no state and never fires, so it needs no link.
        if (parent._state) {
            source._state->LinkTo(parent._state);
        }
    }
    return source;
}

void CancellationTokenSource::Cancel() {
    _state->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds) {
    if (_state->IsCanceled()) {
        return;
    }
    // While the state is watched, a new call only moves the deadline: 5 seconds set at time 0,
    // then 1 second set at time 1, gives 2.
    if (_state->SetDeadline(Time::RealtimeSinceStartup() + seconds)) {
        AsyncScheduler::Current().WatchDeadline(_state);
    }
}

} // namespace Engine
