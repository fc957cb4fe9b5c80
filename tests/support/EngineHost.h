// Headless engine for tests: the engine's host on a fixed frame time (or the real clock), with a
// capture of every log line, a fixed random seed and the logger switched on. Creating a host
// resets the engine's and framework's statics.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/host/Host.h"

namespace Testing {

class EngineHost {
public:
    static constexpr float DEFAULT_FRAME_TIME = 1.f / 60.f;

    /// Frames of `frameTime` seconds; none measures them on the steady clock, as the game does.
    explicit EngineHost(std::optional<float> frameTime = DEFAULT_FRAME_TIME, uint32_t seed = 12345u);
    ~EngineHost();

    Engine::Host& Host() { return _host; }
    Engine::Runtime& Runtime() { return _host.Runtime(); }
    Engine::LogCapture& Logs() { return _logs; }

    /// Runs `frames` frames of `frameTime` seconds (the host's default when negative); the wall
    /// clock advances by the same amount each frame.
    void Step(int frames = 1, float frameTime = -1.f);
    /// Steps until `done` holds (checked before each frame); false if `maxFrames` ran out.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000, float frameTime = -1.f);
    /// Moves the wall clock without running a frame.
    void AdvanceWallClock(double seconds) { _host.AdvanceWallClock(seconds); }
    /// Pointer `pointerId` pressed at `screenPoint` (pixels, origin bottom-left) in one frame and
    /// released in the next.
    void Tap(glm::vec2 screenPoint, int pointerId = 0) { _host.Tap(screenPoint, pointerId); }
    /// The host's drag: press, `steps` equal moves and release, each in a frame of its own.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 5, int pointerId = 0) {
        _host.Drag(from, to, steps, pointerId);
    }
    /// Runs the application quit sequence now.
    void Quit() { _host.Quit(); }

private:
    static std::optional<float> Delta(float frameTime);

    Engine::LogCapture _logs;
    Engine::Host _host;
};

} // namespace Testing
