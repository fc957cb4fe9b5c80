/*
 * Turns three loop phases into signals and ignores the others.
 */
#include "engine/reactive/FrameStreams.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

FrameStreams& FrameStreams::Current() {
    return Runtime::Current().Module<FrameStreams>();
}

void FrameStreams::OnPhase(LoopPhase phase) {
    switch (phase) {
    case LoopPhase::Update:
        _update.Execute(Time::FrameCount());
        break;
    case LoopPhase::LateUpdate:
        _lateUpdate.Execute(Time::FrameCount());
        break;
    case LoopPhase::FixedUpdate:
        // Sends the frame count, not the fixed-step count, so physics steps within one frame share
        // a number.
        _fixedUpdate.Execute(Time::FrameCount());
        break;
    default:
        break;
    }
}

} // namespace Engine
