// Awaitable that waits an amount of time on one of the four time bases: scaled or unscaled frame
// time (resumes in an Update tick), or physics-step time (resumes after a physics step). Only the
// steps after the await count; a delay of 0 or less goes on at once.
#pragma once

#include <cstdint>

#include "engine/async/AsyncScheduler.h"
#include "engine/async/ScheduledWait.h"
#include "engine/core/TimeScaleType.h"

namespace Engine {

class DelayAwaiter final : public ScheduledWait {
public:
    DelayAwaiter(float seconds, TimeScaleType type, CancellationToken token)
        : ScheduledWait(StepsWithPhysics(type) ? FrameTiming::FixedUpdate : FrameTiming::Update, std::move(token)),
          _seconds(seconds), _type(type) {}

protected:
    bool IsReadyNow() override { return _seconds <= 0.f; }
    void OnSuspend() override { _start = AsyncScheduler::StepIndex(Timing()); }
    bool Poll() override;

private:
    float _seconds;
    TimeScaleType _type;
    int64_t _start = 0;
    double _elapsed = 0.0;
};

inline DelayAwaiter Delay(float seconds, TimeScaleType type = TimeScaleType::NORMAL, CancellationToken token = {}) {
    return DelayAwaiter(seconds, type, std::move(token));
}

} // namespace Engine
