// The engine's one frame loop: a runtime on a frame clock, pointer and key input through the real
// event system and keyboard, single frames (Step, RunUntil) for tools and tests, and the
// free-running loop (Run) the headless game and the desktop window use. Frame deltas are measured
// on the steady clock (a longer frame than Time::MAXIMUM_DELTA_TIME counts as that), or fixed,
// with a manual wall clock moved by each frame; a frame stepped with its own delta moves it by
// that delta.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/FrameClock.h"
#include "engine/core/Key.h"
#include "engine/core/Runtime.h"
#include "engine/host/FrameHooks.h"
#include "engine/host/QuitSignals.h"

namespace Engine {

class Host {
public:
    /// Measured frames without `fixedFrameTime`; with it, every frame takes that many seconds.
    explicit Host(std::optional<float> fixedFrameTime);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Engine::Runtime& Runtime() { return *_runtime; }
    const FrameClock& Clock() const { return _clock; }

    /// One frame of the clock's delta.
    void Step();
    /// One frame of exactly `delta` seconds.
    void Step(float delta);
    /// Steps until `done` holds (checked before each frame); false if `maxFrames` ran out.
    /// Frames take `delta` seconds when given, else the clock's delta.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, std::optional<float> delta = std::nullopt);
    /// Steps frames until `frameLimit` (none: no limit), a quit request or a caught quit signal,
    /// pacing real-time frames to the target frame rate; returns the number of frames run.
    long Run(std::optional<long> frameLimit, const FrameHooks& hooks = {});
    /// Caps Run at `fps` frames per second while the application sets no target frame rate;
    /// for loops nothing else holds back (a window without vsync). 0 lifts the cap.
    void CapUntargetedFrames(int fps) { _clock.SetUntargetedFrameRate(fps); }
    /// Moves the wall clock of a fixed-time host without running a frame.
    void AdvanceWallClock(double seconds) { _clock.AdvanceWallClock(seconds); }

    /// Queues raw pointer input for the next frame; positions are screen pixels, origin bottom-left.
    void PointerDown(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    /// Presses pointer `pointerId` at `screenPoint` in one frame and releases it in the next.
    void Tap(glm::vec2 screenPoint, int pointerId = 0);
    /// Presses at `from`, moves to `to` in `steps` equal moves and releases at `to`; the press,
    /// each move and the release are dispatched in frames of their own.
    void Drag(glm::vec2 from, glm::vec2 to, int steps, int pointerId = 0);
    /// Key state changes at once and is seen by this frame's and later frames' code.
    void KeyDown(Key key);
    void KeyUp(Key key);

    /// From now on SIGINT and SIGTERM end Run like a quit request; the process's previous
    /// handlers come back with the host.
    void CatchQuitSignals();
    /// Whether the game asked to quit, or a caught signal did.
    bool IsQuitRequested() const;
    /// Runs the application quit sequence now.
    void Quit() { _runtime->Quit(); }

private:
    FrameClock _clock;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::optional<QuitSignals> _quitSignals;
};

} // namespace Engine
