// The desktop runner: opens the window, builds the engine's host on the real clock (or on a manual
// one with a fixed frame time), lets the caller boot its scenes into it, then runs the host's frame
// loop until the frame limit, a quit request, SIGINT or SIGTERM. Around each step it feeds SDL's
// input to the engine and shows the frame the runtime drew at its Render phase. F11
// toggles fullscreen and F12 saves a screenshot; a --frames run can save its last frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/DesktopOptions.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerInput.h"

#include "backends/sdl_gl/ImGuiDebugPanel.h"
#include "backends/sdl_gl/Renderer.h"
#include "backends/sdl_gl/SdlControllers.h"
#include "backends/sdl_gl/Window.h"

namespace Backends::SdlGl {

class DesktopApp {
public:
    /// Registers and loads the caller's scenes into a fresh runtime, before the first frame.
    using Boot = std::function<void(Engine::Runtime&)>;
    /// Called after the last frame with the number of frames run, before the runtime quits.
    using Finish = std::function<void(Engine::Runtime&, long frames)>;

    static constexpr int EXIT_OK = 0;
    /// Something the run was asked to do failed (the screenshot or the font could not be had).
    static constexpr int EXIT_FAILED = 1;
    /// No display, or no OpenGL 3.3 context: nothing can be shown.
    static constexpr int EXIT_NO_DISPLAY = 2;

    explicit DesktopApp(Engine::DesktopOptions options) : _options(std::move(options)) {}

    /// Runs the game and returns the process exit code.
    int Run(const Boot& boot, const Finish& finish = {});
    /// Frame figures of the run so far, for a run report.
    const Engine::FrameStats& Stats() const { return _stats; }

private:
    int RunFrames(Window& window, Renderer& renderer, const Boot& boot, const Finish& finish);
    void PumpEvents(Window& window);
    void HandleKey(const SDL_KeyboardEvent& key, Window& window);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void FollowDrawableSize(const Window& window);
    void RecordFrame(const Engine::FrameStats::FrameTimes& times);
    /// Shows the drawn frame (and saves it when F12 asked for it); a minimised window naps instead.
    void ShowFrame(Window& window, const Renderer& renderer);
    bool SaveScreenshot(const Renderer& renderer, const std::string& path) const;

    Engine::DesktopOptions _options;
    Engine::PointerInput _pointers;
    Engine::FrameStats _stats;
    bool _screenshotKey = false;
    /// Takes the events it wants before the game sees them; null outside RunFrames.
    ImGuiDebugPanel* _debugPanel = nullptr;
    /// The open game controllers, whose buttons play as keys; null outside RunFrames.
    SdlControllers* _controllers = nullptr;
    long _frame = 0;
};

} // namespace Backends::SdlGl
