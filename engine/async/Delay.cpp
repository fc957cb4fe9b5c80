#include "engine/async/Delay.h"

namespace Engine {

bool DelayAwaiter::Poll() {
    if (AsyncScheduler::StepIndex(Timing()) <= _start) {
        return false; // that step's time had passed before the await began
    }
    _elapsed += StepDelta(_type);
    return _elapsed + TIME_TOLERANCE >= _seconds;
}

} // namespace Engine
