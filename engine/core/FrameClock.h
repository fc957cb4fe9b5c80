// Time for a frame loop that runs the engine: each frame's delta measured on the steady clock,
// or, for a run with a fixed frame time, that time exactly, with a manual wall clock moved by it
// so wall-clock time-outs follow the frames. Real-time runs are paced to the target frame rate,
// or, when the application sets none, to a cap the loop may give (a window without vsync has
// nothing else holding it back).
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
    /// Frames per second a real-time run keeps to while the application sets no target frame
    /// rate; 0 (the default) leaves such runs unpaced.
    void SetUntargetedFrameRate(int fps) { _untargetedFrameRate = fps; }
    /// How long a frame should take at least: the share of the target frame rate (or, without a
    /// target, of the untargeted rate); nothing for a fixed-time run or when neither is set.
    std::optional<std::chrono::microseconds> FrameBudget() const;
    /// Sleeps until the current frame's budget has passed.
    void Pace() const;

private:
    /// Notes when this frame began and returns the steady time since the previous one.
    float MarkFrameStart();

    std::optional<float> _fixedFrameTime;
    int _untargetedFrameRate = 0;
    ManualClock _manual;
    SteadyClock _steady;
    std::chrono::steady_clock::time_point _frameStart = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _lastStart = _frameStart;
};

} // namespace Engine
