// Time for a frame loop that runs the engine: each frame's delta measured on the steady clock,
// or, for a run with a fixed frame time, that time exactly, with a manual wall clock moved by it
// so wall-clock time-outs follow the frames. Real-time runs are paced to the target frame rate.
#pragma once

#include <chrono>
#include <optional>

#include "engine/core/ManualClock.h"
#include "engine/core/SteadyClock.h"

namespace Engine {

class FrameClock {
public:
    explicit FrameClock(std::optional<float> fixedFrameTime) : _fixedFrameTime(fixedFrameTime) {}

    /// The wall clock the runtime should read.
    const IClock& Clock() const {
        return _fixedFrameTime ? static_cast<const IClock&>(_manual) : static_cast<const IClock&>(_steady);
    }
    /// Starts a frame and returns its delta in seconds.
    float BeginFrame();
    /// Starts a frame of exactly `delta` seconds; a fixed-time clock's wall clock moves by as much.
    float BeginFrame(float delta);
    /// Moves a fixed-time clock's wall clock without a frame; the steady clock cannot be moved.
    void AdvanceWallClock(double seconds);
    /// When the current frame began, on the steady clock.
    std::chrono::steady_clock::time_point FrameStart() const { return _frameStart; }
    /// Sleeps until the current frame's share of the target frame rate has passed; a fixed-time
    /// run, or no target, does not sleep.
    void Pace() const;

private:
    /// Notes when this frame began and returns the steady time since the previous one.
    float MarkFrameStart();

    std::optional<float> _fixedFrameTime;
    ManualClock _manual;
    SteadyClock _steady;
    std::chrono::steady_clock::time_point _frameStart = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _lastStart = _frameStart;
};

} // namespace Engine
