/*
 * Opens SDL, the window, the font and the renderer in that order, returning an exit code at the
 * first failure, then installs the engine services and drives the host's loop through two hooks.
 * Input and the screen size go in before each step; presenting and timing follow it. The services,
 * controllers and debug panel are locals of RunFrames that the engine and this class reach through
 * plain pointers, so these are taken back before it returns.
 */
#include "backends/sdl_gl/DesktopApp.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/KeyMap.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Logger.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/FontLocator.h"
#include "engine/render/RenderModule.h"
#include "engine/services/AudioService.h"
#include "engine/services/DebugPanel.h"
#include "engine/services/Haptics.h"
#include "engine/services/Reachability.h"
#include "engine/services/RouteTableReachability.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/EventSystem.h"

#include "backends/sdl_gl/Screenshot.h"
#include "backends/sdl_gl/SdlAudioService.h"
#include "backends/sdl_gl/SdlHaptics.h"
#include "backends/sdl_gl/SdlInputEvents.h"
#include "backends/sdl_gl/SdlUrlOpener.h"

namespace Backends::SdlGl {

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// Frames per second of a loop with no target frame rate on a window without vsync.
constexpr int UNTARGETED_FRAME_CAP = 60;

// How long a minimised window sleeps between frames: it draws nothing and needs little time.
constexpr auto MINIMISED_NAP = std::chrono::milliseconds(50);

// SDL_Quit for every way out of Run, after the window and the audio have closed their parts;
// the engine's log goes to the console meanwhile, as in a headless run.
struct SdlSession {
    SdlSession() {
        SDL_SetMainReady();
        Engine::Logger::AddSink(&console);
    }
    ~SdlSession() {
        // The logger holds a pointer to `console`, so it has to let go before the member is
        // destroyed.
        Engine::Logger::RemoveSink(&console);
        SDL_Quit();
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    Engine::ConsoleLogSink console;
};

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SecondsSince(SteadyTime start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReleaseAllKeys() {
    // Counts through the enum's values, which must therefore run from 0 to Count without gaps.
    for (int k = 0; k < static_cast<int>(Engine::Key::Count); ++k) {
        Engine::Keyboard::Release(static_cast<Engine::Key>(k));
    }
}

} // namespace

int DesktopApp::Run(const Boot& boot, const Finish& finish) {
    SdlSession session;
    // Touch and mouse are read separately; SDL's copies of one as the other are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::string error;
    WindowSettings settings;
    settings.width = _options.width;
    settings.height = _options.height;
    settings.fitToDisplay = _options.fitToDisplay;
    settings.fullscreen = _options.fullscreen;
    settings.iconPath = _options.iconPath;
    auto window = Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr,
                     "quillmoor: %s; run with --headless, or render without a display with "
                     "SDL_VIDEODRIVER=offscreen\n",
                     error.c_str());
        return EXIT_NO_DISPLAY;
    }
    // Without a font file Load is skipped and `error` keeps what Find left in it, so one branch
    // reports both failures.
    const std::optional<std::string> fontFile = Engine::FontLocator::Find(error);
    auto font = fontFile ? FontAtlas::Load(*fontFile, error) : nullptr;
    if (!font) {
        std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
        return EXIT_FAILED;
    }
    Renderer renderer(std::move(font));
    return RunFrames(*window, renderer, boot, finish);
}

int DesktopApp::RunFrames(Window& window, Renderer& renderer, const Boot& boot, const Finish& finish) {
    SdlAudioService audio;
    SdlUrlOpener urlOpener;
    SdlControllers controllers;
    SdlHaptics haptics(controllers);
    _controllers = &controllers;
    Engine::RouteTableReachability reachability;
    ImGuiDebugPanel debugPanel(window.Native(), window.Context(), _options.debugPanel);
    Engine::Host host(_options.frameTime);
    // Ours replace SDL's own handlers, which would only have posted a quit event.
    host.CatchQuitSignals();
    Engine::Runtime& runtime = host.Runtime();
    // The engine gets pointers to locals here; the host is declared after them and so is destroyed
    // first.
    Engine::AudioService::Install(&audio);
    Engine::UrlOpener::Install(&urlOpener);
    Engine::Haptics::Install(&haptics);
    Engine::Reachability::Install(&reachability);
    Engine::DebugPanel::Install(&debugPanel);
    _debugPanel = &debugPanel;
    // The lambda refers to the local panel, and the renderer outlives this function, hence the
    // reset to null after the run.
    renderer.SetOverlay([&debugPanel](glm::ivec2 size) { debugPanel.Draw(size); });
    // Done once before boot, so that the scenes find the real screen size while they load.
    FollowDrawableSize(window);
    Engine::RenderModule& render = runtime.Module<Engine::RenderModule>();
    render.SetDraw([&] {
        if (!window.IsMinimized()) {
            renderer.Render(runtime, window.DrawableSize());
        }
    });
    boot(runtime);

    if (_options.stats) {
        std::printf("stats: %s, %s, %d x %d pixels\n", window.Description().c_str(),
                    renderer.Antialiasing().Describe().c_str(), Engine::Screen::Width(), Engine::Screen::Height());
    }
    // Without vsync nothing holds a loop without a target frame rate back; it would spin.
    host.CapUntargetedFrames(window.HasVsync() ? 0 : UNTARGETED_FRAME_CAP);
    // Started after boot, which keeps the loading time out of the run's figures.
    _stats.Begin(WallSeconds(), Engine::FrameStats::ProcessCpuSeconds());
    Engine::FrameHooks hooks;
    hooks.beforeStep = [&] {
        // Events come first so that a resize among them is in the size read below, and the
        // pointers are dispatched last, once they know that size.
        PumpEvents(window);
        controllers.Update();
        FollowDrawableSize(window);
        _pointers.Dispatch(Engine::EventSystem::Current());
    };
    hooks.afterStep = [&] {
        // Both readings count from the frame's start. If the step ends at 9 ms, 4 ms of it spent
        // drawing, and ShowFrame returns at 16 ms, the frame is recorded as 5 ms of stepping, 4 ms
        // of drawing and 7 ms of showing.
        const double stepped = SecondsSince(host.Clock().FrameStart());
        ShowFrame(window, renderer);
        const double drawn = render.LastDrawSeconds();
        RecordFrame({stepped - drawn, drawn, SecondsSince(host.Clock().FrameStart()) - stepped});
    };
    // When vsync already waited for the display, the host's pacing costs nothing.
    _frame = host.Run(_options.frames, hooks);
    // An empty path counts as saved, so only a requested screenshot that fails changes the exit
    // code.
    const bool saved = _options.screenshotPath.empty() || SaveScreenshot(renderer, _options.screenshotPath);
    if (_options.stats) {
        std::printf("stats: run: %s\n", Engine::FrameStats::Describe(_stats.Total()).c_str());
    }
    if (finish) {
        finish(runtime, _frame);
    }
    // Quits while the services are still installed, for code that calls them during shutdown.
    host.Quit();
    renderer.SetOverlay(nullptr);
    _debugPanel = nullptr;
    _controllers = nullptr;
    Engine::DebugPanel::Install(nullptr);
    Engine::Reachability::Install(nullptr);
    Engine::Haptics::Install(nullptr);
    Engine::AudioService::Install(nullptr);
    Engine::UrlOpener::Install(nullptr);
    return saved ? EXIT_OK : EXIT_FAILED;
}

void DesktopApp::ShowFrame(Window& window, const Renderer& renderer) {
    if (window.IsMinimized()) {
        std::this_thread::sleep_for(MINIMISED_NAP);
        return;
    }
    // Cleared before saving, so a failed save is not repeated every frame. A request made while
    // minimised waits here until the window is back.
    if (_screenshotKey) {
        _screenshotKey = false;
        SaveScreenshot(renderer, Screenshot::NameForKey(Engine::Time::FrameCount()));
    }
    window.Present(renderer.Target());
}

void DesktopApp::RecordFrame(const Engine::FrameStats::FrameTimes& times) {
    const auto line = _stats.AddFrame(WallSeconds(), Engine::FrameStats::ProcessCpuSeconds(), times);
    if (line && _options.stats) {
        std::printf("stats: %s\n", line->c_str());
        // Output to a pipe or a file is buffered in blocks, so without the flush the lines would
        // show up late.
        std::fflush(stdout);
    }
}

// Empties SDL's queue, offering each event to the debug panel, the pointer input and the
// controllers in turn. The first to take it ends its way, so a key press the panel takes reaches
// neither the engine nor the F11 and F12 shortcuts.
void DesktopApp::PumpEvents(Window& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (_debugPanel != nullptr && _debugPanel->ProcessEvent(event)) {
            continue;
        }
        if (const auto input = SdlInputEvents::From(event)) {
            _pointers.Handle(*input);
            continue;
        }
        if (_controllers != nullptr && _controllers->Handle(event)) {
            continue;
        }
        switch (event.type) {
        case SDL_QUIT:
            Engine::Application::Quit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key, window);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        default:
            break;
        }
    }
}

void DesktopApp::HandleKey(const SDL_KeyboardEvent& key, Window& window) {
    if (key.repeat) {
        return;
    }
    const bool down = key.type == SDL_KEYDOWN;
    if (down && key.keysym.scancode == SDL_SCANCODE_F11) {
        window.ToggleFullscreen();
    }
    if (down && key.keysym.scancode == SDL_SCANCODE_F12) {
        // Only noted here, because events are read before the step; ShowFrame saves the frame this
        // step draws.
        _screenshotKey = true;
    }
    // Scancodes name a key's position, not its letter, so bindings stay in place on other keyboard
    // layouts.
    if (const auto engineKey = Engine::KeyMap::FromScancode(key.keysym.scancode)) {
        if (down) {
            Engine::Keyboard::Press(*engineKey);
        } else {
            Engine::Keyboard::Release(*engineKey);
        }
    }
}

void DesktopApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    // Releases sent while another window has the focus never arrive; let go of everything.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _pointers.ReleaseAll();
        ReleaseAllKeys();
    }
}

void DesktopApp::FollowDrawableSize(const Window& window) {
    const glm::ivec2 drawable = window.DrawableSize();
    _pointers.SetScreen(window.Size(), drawable);
    // With a zero size the engine keeps its last screen size. An unchanged size is skipped as
    // well, so the screen is set only when it really differs.
    if (drawable.x > 0 && drawable.y > 0 &&
        (drawable.x != Engine::Screen::Width() || drawable.y != Engine::Screen::Height())) {
        Engine::Screen::SetSize(drawable.x, drawable.y);
    }
    if (_options.safeArea && window.Size().x > 0 && window.Size().y > 0) {
        // Given in window points; the screen counts drawable pixels. Set every frame, since a
        // new screen size resets the safe area to the whole screen.
        const glm::vec2 perPoint = glm::vec2(drawable) / glm::vec2(window.Size());
        // In a window of 400 x 300 points with 800 x 600 pixels `perPoint` is (2, 2), so an area
        // at (10, 20) of 380 x 260 points becomes one at (20, 40) of 760 x 520 pixels.
        const Engine::Rect area = *_options.safeArea;
        Engine::Screen::SetSafeArea(
            Engine::Rect{area.x * perPoint.x, area.y * perPoint.y, area.width * perPoint.x, area.height * perPoint.y});
    }
}

bool DesktopApp::SaveScreenshot(const Renderer& renderer, const std::string& path) const {
    std::string error;
    if (!Screenshot::Save(renderer.Target(), path, error)) {
        std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
        return false;
    }
    std::printf("quillmoor: saved %s\n", path.c_str());
    return true;
}

} // namespace Backends::SdlGl
