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

void FrameClock::Pace() const {
    const int fps = Application::TargetFrameRate();
    if (_fixedFrameTime || fps <= 0) {
        return;
    }
    std::this_thread::sleep_until(_frameStart + std::chrono::microseconds(1'000'000 / fps));
}

} // namespace Engine
