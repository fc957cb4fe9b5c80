// What the looping tutorial elements share: a loop started on the element with its stop in the
// element's bag (clearing the bag ends the loop and everything it started), waits and delays in
// real time, and routines run together.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/FrameRoutine.h"

namespace Quillmoor::UI {

class FingerLoop {
public:
    /// Starts `routine` on `owner`, its stop kept in `bag`.
    static void Start(Engine::Component& owner, Engine::DisposableBag& bag, Engine::FrameRoutine routine);
    /// Runs `routine` after `delay` seconds of real frame time (at once for 0).
    static Engine::FrameRoutine AfterDelay(float delay, Engine::FrameRoutine routine);
    /// Ends on the first frame, at least one frame on, at which `seconds` of real time (time since
    /// start-up) have passed.
    static Engine::FrameRoutine WaitRealTime(float seconds);
    /// Starts every routine on `owner` at once and ends when all have ended; stopping it stops
    /// them too.
    static Engine::FrameRoutine Together(Engine::Component& owner, std::vector<Engine::FrameRoutine> routines);
};

} // namespace Quillmoor::UI
