// Something that wants to hear, once, that a cancellation token fired: a waiting awaiter, a linked
// source, a registered callback.
#pragma once

namespace Engine {

class CancellationListener {
public:
    virtual ~CancellationListener() = default;
    /// Called once, already removed from the token's listeners.
    virtual void OnCanceled() = 0;
};

} // namespace Engine
