// The shared state behind a cancellation source and its tokens: the cancelled flag, the
// listeners to tell, the wall-clock deadline of CancelAfter, and links to parent sources.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/async/CancellationListener.h"

namespace Engine {

class CancellationState final : public std::enable_shared_from_this<CancellationState> {
public:
    CancellationState();
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    ~CancellationState();

    bool IsCanceled() const { return _canceled; }
    /// Marks the state cancelled and tells every listener, in registration order.
    void Cancel();

    void AddListener(CancellationListener& listener);
    void RemoveListener(CancellationListener& listener);

    /// Cancels this state when `parent` is cancelled (at once if it already is).
    void LinkTo(const std::shared_ptr<CancellationState>& parent);

    /// Wall-clock second (Time::RealtimeSinceStartup) at which to cancel; infinity for none.
    double Deadline() const { return _deadline; }
    /// Returns true the first time, so the scheduler is asked to watch this state once.
    bool SetDeadline(double realtime);
    /// The scheduler stopped watching (it fired, or the runtime ended).
    void Unwatch() { _watched = false; }

private:
    class ParentLink;

    bool _canceled = false;
    bool _watched = false;
    double _deadline = std::numeric_limits<double>::infinity();
    std::vector<CancellationListener*> _listeners;
    std::vector<std::unique_ptr<ParentLink>> _links;
};

} // namespace Engine
