/*
 * Holds the shared time state. Reset puts it back to its start values and takes the clock's
 * present reading as the origin, and BeginFrame then advances the deltas, totals and frame count
 * once per frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

const IClock* Time::_clock = nullptr;
double Time::_clockOrigin = 0.0;
float Time::_deltaTime = 0.f;
float Time::_unscaledDeltaTime = 0.f;
float Time::_fixedDeltaTime = Time::FIXED_DELTA_TIME;
float Time::_timeScale = 1.f;
double Time::_time = 0.0;
double Time::_unscaledTime = 0.0;
int64_t Time::_frameCount = 0;
int64_t Time::_fixedStepCount = 0;
bool Time::_inFixedStep = false;

double Time::RealtimeSinceStartup() {
    return _clock ? _clock->Now() - _clockOrigin : 0.0;
}

void Time::Reset(const IClock* clock) {
    _clock = clock;
    _clockOrigin = clock ? clock->Now() : 0.0;
    _deltaTime = 0.f;
    _unscaledDeltaTime = 0.f;
    _fixedDeltaTime = FIXED_DELTA_TIME;
    _timeScale = 1.f;
    _time = 0.0;
    _unscaledTime = 0.0;
    _frameCount = 0;
    _fixedStepCount = 0;
    _inFixedStep = false;
}

void Time::BeginFrame(float unscaledDelta) {
    // A 2 s pause counts as 0.333 s and a negative delta as 0. At time scale 0.5 that pause adds
    // 0.1665 s of scaled time.
    _unscaledDeltaTime = std::clamp(unscaledDelta, 0.f, MAXIMUM_DELTA_TIME);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;
    _unscaledTime += _unscaledDeltaTime;
    ++_frameCount;
}

} // namespace Engine
