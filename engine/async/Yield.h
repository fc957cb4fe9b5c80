// Awaitable that resumes at the next occurrence of a frame timing: `co_await Yield()` goes on in
// the next Update tick, `Yield(FrameTiming::FixedUpdate)` after the next physics step.
#pragma once

#include "engine/async/ScheduledWait.h"

namespace Engine {

class YieldAwaiter final : public ScheduledWait {
public:
    YieldAwaiter(FrameTiming timing, CancellationToken token) : ScheduledWait(timing, std::move(token)) {}

protected:
    bool Poll() override { return true; }
};

inline YieldAwaiter Yield(FrameTiming timing = FrameTiming::Update, CancellationToken token = {}) {
    return YieldAwaiter(timing, std::move(token));
}

} // namespace Engine
