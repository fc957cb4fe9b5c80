/*
 * Times frames and holds them to a rate. Both BeginFrame overloads mark the start on the steady
 * clock, and Pace sleeps relative to that mark, so it belongs after the frame's work. A fixed
 * frame time moves the manual clock instead and turns pacing off.
 */
#include "engine/core/FrameClock.h"

#include <thread>

#include "engine/core/Application.h"

namespace Engine {

float FrameClock::BeginFrame() {
    const float measured = MarkFrameStart();
    if (!_fixedFrameTime) {
        return measured;
    }
    _manual.Advance(*_fixedFrameTime);
    return *_fixedFrameTime;
}

float FrameClock::BeginFrame(float delta) {
    MarkFrameStart();
    AdvanceWallClock(delta);
    return delta;
}

void FrameClock::AdvanceWallClock(double seconds) {
    if (_fixedFrameTime) {
        _manual.Advance(seconds);
    }
}

float FrameClock::MarkFrameStart() {
    _frameStart = std::chrono::steady_clock::now();
    const float measured = std::chrono::duration<float>(_frameStart - _lastStart).count();
    _lastStart = _frameStart;
    return measured;
}

std::optional<std::chrono::microseconds> FrameClock::FrameBudget() const {
    const int target = Application::TargetFrameRate();
    const int fps = target > 0 ? target : _untargetedFrameRate;
    if (_fixedFrameTime || fps <= 0) {
        return std::nullopt;
    }
    // Whole microseconds, rounded down: 60 frames per second gives 16666.
    return std::chrono::microseconds(1'000'000 / fps);
}

void FrameClock::Pace() const {
    if (const auto budget = FrameBudget()) {
        // A deadline counts the time the work already took; a late frame does not sleep.
        std::this_thread::sleep_until(_frameStart + *budget);
    }
}

} // namespace Engine
