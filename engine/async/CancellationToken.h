// The read side of a CancellationTokenSource, passed to awaits that should end early. A default
// token never cancels.
#pragma once

#include <functional>
#include <memory>

#include "engine/async/CancellationRegistration.h"
#include "engine/async/CancellationState.h"

namespace Engine {

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->IsCanceled(); }
    bool CanBeCanceled() const { return _state != nullptr; }
    /// Throws OperationCanceled once cancellation was requested.
    void ThrowIfCancellationRequested() const;

    /// Runs `callback` once on cancellation (at once when already cancelled). Disposing the
    /// handle unregisters it.
    CancellationRegistration Register(std::function<void()> callback) const;

    void AddListener(CancellationListener& listener) const;
    void RemoveListener(CancellationListener& listener) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<CancellationState> _state;
};

} // namespace Engine
