/*
 * Lets the holder of a token react to cancellation by throwing, by running a callback or by
 * listening directly; without a state, none of these has any effect.
 */
#include "engine/async/CancellationToken.h"

#include <utility>

#include "engine/async/OperationCanceled.h"

namespace Engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceled();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (IsCancellationRequested()) {
        // A listener added after the state has told its listeners would never be called, so the
        // callback runs before Register returns.
        callback();
        return {};
    }
    if (!_state) {
        return {};
    }
    return CancellationRegistration(_state, std::move(callback));
}

void CancellationToken::AddListener(CancellationListener& listener) const {
    if (_state) {
        _state->AddListener(listener);
    }
}

void CancellationToken::RemoveListener(CancellationListener& listener) const {
    if (_state) {
        _state->RemoveListener(listener);
    }
}

} // namespace Engine
