// The untyped part of a task handle: the link to its coroutine's promise. Dropping the handle of
// a running task detaches it (it runs on); dropping a finished one frees its frame, and an
// unobserved failure is then reported once.
#pragma once

#include "engine/async/AsyncPromiseBase.h"

namespace Engine {

class AsyncTaskBase {
public:
    /// True once the body has finished (or failed, or was abandoned); a default task is complete.
    bool IsCompleted() const { return _promise == nullptr || _promise->IsDone(); }
    /// Lets the task run on without this handle; a failure is reported as unhandled.
    void Forget() { Release(); }

protected:
    AsyncTaskBase() = default;
    explicit AsyncTaskBase(AsyncPromiseBase& promise) : _promise(&promise) { promise.AttachHolder(this); }
    AsyncTaskBase(AsyncTaskBase&& other) noexcept { TakeFrom(other); }
    AsyncTaskBase& operator=(AsyncTaskBase&& other) noexcept;
    ~AsyncTaskBase() { Release(); }

    void Release();
    /// False when the task has an awaiter already (logged); that await must fail.
    bool AwaitFrom(ResumePoint awaiter) { return _promise->SetAwaiter(awaiter); }
    /// Throws what the task ended with: OperationCanceled when abandoned, else its failure.
    void RethrowOutcome() const;

    AsyncPromiseBase* _promise = nullptr;

private:
    friend class AsyncPromiseBase;
    void TakeFrom(AsyncTaskBase& other) noexcept;
    void OnAbandoned() {
        _promise = nullptr;
        _abandoned = true;
    }

    bool _abandoned = false;
};

} // namespace Engine
