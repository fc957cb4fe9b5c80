// A suspended task coroutine together with its promise, so that whoever resumes it (scheduler,
// a completing task, a signal) checks the coroutine's owner first: a frame whose owner object is
// destroyed is destroyed instead of resumed.
#pragma once

#include <coroutine>

namespace Engine {

class AsyncPromiseBase;

class ResumePoint {
public:
    ResumePoint() = default;
    ResumePoint(std::coroutine_handle<> handle, AsyncPromiseBase* promise) : _handle(handle), _promise(promise) {}

    explicit operator bool() const { return _promise != nullptr; }
    std::coroutine_handle<> Handle() const { return _handle; }
    AsyncPromiseBase* Promise() const { return _promise; }
    bool IsOwnerDead() const;

    /// Resumes the coroutine, or destroys it when its owner has died.
    void Resume() const;

private:
    std::coroutine_handle<> _handle;
    AsyncPromiseBase* _promise = nullptr;
};

} // namespace Engine
