// Awaitables that wait whole frames (or physics steps): `NextFrame()` resumes in the next frame's
// Update tick even when awaited before this frame's; `DelayFrame(n)` resumes n frames later.
#pragma once

#include <cstdint>

#include "engine/async/AsyncScheduler.h"
#include "engine/async/ScheduledWait.h"

namespace Engine {

class DelayFrameAwaiter final : public ScheduledWait {
public:
    DelayFrameAwaiter(int frames, FrameTiming timing, CancellationToken token)
        : ScheduledWait(timing, std::move(token)), _frames(frames) {}

protected:
    bool IsReadyNow() override { return _frames <= 0; }
    void OnSuspend() override { _start = AsyncScheduler::StepIndex(Timing()); }
    bool Poll() override { return AsyncScheduler::StepIndex(Timing()) >= _start + _frames; }

private:
    int _frames;
    int64_t _start = 0;
};

inline DelayFrameAwaiter DelayFrame(int frames, FrameTiming timing = FrameTiming::Update,
                                    CancellationToken token = {}) {
    return DelayFrameAwaiter(frames, timing, std::move(token));
}

inline DelayFrameAwaiter NextFrame(CancellationToken token = {}) {
    return DelayFrameAwaiter(1, FrameTiming::Update, std::move(token));
}

} // namespace Engine
