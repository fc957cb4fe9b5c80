/*
 * Drives the engine frame by frame. Each step takes a delta from the frame clock and hands it to
 * the runtime, so clock and runtime advance together. Pointer calls go to the current event system
 * and key calls to the keyboard; the gesture helpers step frames between their events.
 */
#include "engine/host/Host.h"

#include "engine/core/Application.h"
#include "engine/core/Keyboard.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

// The runtime is built from the clock, so _clock must stay declared before _runtime.
Host::Host(std::optional<float> fixedFrameTime)
    : _clock(fixedFrameTime), _runtime(std::make_unique<Engine::Runtime>(_clock.Clock())) {}

void Host::Step() {
    _runtime->Step(_clock.BeginFrame());
}

void Host::Step(float delta) {
    _runtime->Step(_clock.BeginFrame(delta));
}

bool Host::RunUntil(const std::function<bool()>& done, int maxFrames, std::optional<float> delta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        delta ? Step(*delta) : Step();
    }
    // Checked once more so that a condition met by the last frame counts.
    return done();
}

long Host::Run(std::optional<long> frameLimit, const FrameHooks& hooks) {
    long frames = 0;
    while (!frameLimit || frames < *frameLimit) {
        const float delta = _clock.BeginFrame();
        if (hooks.beforeStep) {
            hooks.beforeStep();
        }
        _runtime->Step(delta);
        ++frames;
        if (hooks.afterStep) {
            hooks.afterStep();
        }
        // Tested after the step, so a quit already pending still lets one frame run, and before
        // pacing, so the last frame does not wait.
        if (IsQuitRequested()) {
            break;
        }
        _clock.Pace();
    }
    return frames;
}

void Host::PointerDown(int pointerId, glm::vec2 position) {
    EventSystem::Current().PointerDown(pointerId, position);
}

void Host::PointerMove(int pointerId, glm::vec2 position) {
    EventSystem::Current().PointerMove(pointerId, position);
}

void Host::PointerUp(int pointerId, glm::vec2 position) {
    EventSystem::Current().PointerUp(pointerId, position);
}

void Host::Tap(glm::vec2 screenPoint, int pointerId) {
    PointerDown(pointerId, screenPoint);
    Step();
    PointerUp(pointerId, screenPoint);
    Step();
}

void Host::Drag(glm::vec2 from, glm::vec2 to, int steps, int pointerId) {
    PointerDown(pointerId, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps the moves land at 1/4, 1/2, 3/4 and exactly `to`; with 0 the loop is
        // skipped and nothing is divided.
        PointerMove(pointerId, from + (to - from) * (float(i) / float(steps)));
        Step();
    }
    PointerUp(pointerId, to);
    Step();
}

void Host::KeyDown(Key key) {
    Keyboard::Press(key);
}

void Host::KeyUp(Key key) {
    Keyboard::Release(key);
}

void Host::CatchQuitSignals() {
    _quitSignals.emplace();
}

bool Host::IsQuitRequested() const {
    // The signal flag is static, so it counts only once this host has begun catching signals.
    return Application::IsQuitRequested() || (_quitSignals && QuitSignals::Received());
}

} // namespace Engine
