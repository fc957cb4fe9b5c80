/*
 * Keeps a task handle and its coroutine's promise linked while handles are moved and dropped: the
 * promise is told which handle holds it, so a move must attach the new one.
 */
#include "engine/async/AsyncTaskBase.h"

#include <utility>

#include "engine/async/OperationCanceled.h"

namespace Engine {

AsyncTaskBase& AsyncTaskBase::operator=(AsyncTaskBase&& other) noexcept {
    if (this != &other) {
        Release();
        TakeFrom(other);
    }
    return *this;
}

void AsyncTaskBase::TakeFrom(AsyncTaskBase& other) noexcept {
    _promise = std::exchange(other._promise, nullptr);
    _abandoned = std::exchange(other._abandoned, false);
    if (_promise) {
        _promise->AttachHolder(this);
    }
}

void AsyncTaskBase::Release() {
    if (AsyncPromiseBase* promise = std::exchange(_promise, nullptr)) {
        promise->ReleaseHolder();
    }
}

void AsyncTaskBase::RethrowOutcome() const {
    // Tested first because abandonment also clears _promise, which would otherwise look like a
    // task without a failure.
    if (_abandoned) {
        throw OperationCanceled();
    }
    if (_promise) {
        _promise->RethrowFailure();
    }
}

} // namespace Engine
