// Headless engine for tests: a runtime on a manual wall clock, frame stepping, pointer input
// through the real event system, and a capture of every log line. Creating a host resets the
// engine's and framework's statics.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"

namespace Testing {

class EngineHost {
public:
    static constexpr float DEFAULT_FRAME_TIME = 1.f / 60.f;

    explicit EngineHost(float frameTime = DEFAULT_FRAME_TIME, uint32_t seed = 12345u);
    ~EngineHost();

    Engine::Runtime& Runtime() { return *_runtime; }
    Engine::ManualClock& Clock() { return _clock; }
    Engine::LogCapture& Logs() { return _logs; }

    /// Runs `frames` frames of `frameTime` seconds (the host's default when negative); the wall
    /// clock advances by the same amount each frame.
    void Step(int frames = 1, float frameTime = -1.f);
    /// Steps until `done` holds (checked before each frame); false if `maxFrames` ran out.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000, float frameTime = -1.f);
    /// Moves the wall clock without running a frame.
    void AdvanceWallClock(double seconds) { _clock.Advance(seconds); }
    /// Presses and releases pointer `pointerId` at `screenPoint` (pixels, origin bottom-left):
    /// the press is dispatched in one frame, the release in the next.
    void Tap(glm::vec2 screenPoint, int pointerId = 0);
    /// Presses at `from`, moves to `to` in `steps` equal moves, then releases at `to`; the press,
    /// each move and the release are dispatched in frames of their own.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 5, int pointerId = 0);
    /// Runs the application quit sequence now.
    void Quit() { _runtime->Quit(); }

private:
    float _frameTime;
    Engine::ManualClock _clock;
    Engine::LogCapture _logs;
    std::unique_ptr<Engine::Runtime> _runtime;
};

} // namespace Testing
