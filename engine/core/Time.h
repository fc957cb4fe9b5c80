// Frame time as game code reads it: scaled and unscaled deltas, the fixed physics step, the time
// scale, and wall-clock time from the injected clock. The frame loop is the only writer.
#pragma once

#include <cstdint>

#include "engine/core/IClock.h"

namespace Engine {

class Time {
public:
    /// Scaled seconds of the current frame; the fixed step while physics steps run.
    static float DeltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    static float UnscaledDeltaTime() { return _inFixedStep ? _fixedDeltaTime : _unscaledDeltaTime; }
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.f ? 0.f : scale; }
    /// Scaled seconds since start.
    static double ScaledTime() { return _time; }
    static double UnscaledTime() { return _unscaledTime; }
    /// Wall-clock seconds since the runtime started, from the injected clock.
    static double RealtimeSinceStartup();
    /// Whether the wall clock is the real one; a fixed-time run's clock moves only with its
    /// frames (and no clock at all does not move).
    static bool FollowsRealTime() { return _clock != nullptr && _clock->FollowsRealTime(); }
    static int64_t FrameCount() { return _frameCount; }
    /// Physics steps begun since start; during a step, the number of that step.
    static int64_t FixedStepCount() { return _fixedStepCount; }
    static bool InFixedStep() { return _inFixedStep; }

    /// Longest frame the loop accepts; a longer pause is taken as this much time.
    static constexpr float MAXIMUM_DELTA_TIME = 0.333f;
    static constexpr float FIXED_DELTA_TIME = 0.02f;

private:
    friend class Runtime;
    static void Reset(const IClock* clock);
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inFixed) {
        _fixedStepCount += inFixed ? 1 : 0;
        _inFixedStep = inFixed;
    }

    static const IClock* _clock;
    static double _clockOrigin;
    static float _deltaTime;
    static float _unscaledDeltaTime;
    static float _fixedDeltaTime;
    static float _timeScale;
    static double _time;
    static double _unscaledTime;
    static int64_t _frameCount;
    static int64_t _fixedStepCount;
    static bool _inFixedStep;
};

} // namespace Engine
