// Issues cancellation tokens and fires them: `Cancel()` now, or `CancelAfter(seconds)` on the wall
// clock (Time::RealtimeSinceStartup), which keeps running while the game's time scale is 0. A
// linked source also fires when any of its parent tokens fires.
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/async/CancellationToken.h"

namespace Engine {

class CancellationTokenSource {
public:
    CancellationTokenSource();
    /// A source that is cancelled when any of `parents` is.
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> parents);

    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->IsCanceled(); }

    void Cancel();
    /// Cancels once `seconds` of wall-clock time have passed from now; a later call replaces
    /// the deadline. Checked at the start of every frame.
    void CancelAfter(double seconds);

private:
    std::shared_ptr<CancellationState> _state;
};

} // namespace Engine
