/*
 * Runs the game from browser callbacks instead of a loop of its own. Start builds the single
 * WebApp, boots the scenes and registers the callbacks, then returns; from there OnAnimationFrame
 * drives Frame. The callbacks and the draw function refer to the app by address, so it lives in
 * Running() beyond Start's return. Preferences are saved on hiding, on leaving the page and on a
 * requested quit.
 */
#include "backends/web/WebApp.h"

#include <cstdio>

#include <emscripten/emscripten.h>

#include "engine/core/Application.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/Logger.h"
#include "engine/core/Screen.h"
#include "engine/data/Preferences.h"
#include "engine/render/RenderModule.h"
#include "engine/services/AudioService.h"
#include "engine/ui/EventSystem.h"

namespace Backends::Web {

namespace {

// The page's single run of the game, alive for as long as the page is.
std::unique_ptr<WebApp>& Running() {
    static std::unique_ptr<WebApp> app;
    return app;
}

void SaveStore() {
    Engine::Preferences::Current().Save();
}

// The html5 API has no pagehide event; the page calls back into the game for it.
// JavaScript, which the formatter would break.
// clang-format off
EM_JS(void, ListenForPageHide, (), {
    window.addEventListener('pagehide', function() { _quillmoor_page_hidden(); });
});
// clang-format on

} // namespace

} // namespace Backends::Web

// C linkage and the keepalive mark export this under the plain name that the pagehide listener
// calls, with JavaScript's leading underscore.
extern "C" EMSCRIPTEN_KEEPALIVE void quillmoor_page_hidden() {
    Backends::Web::SaveStore();
}

namespace Backends::Web {

WebApp::WebApp(std::unique_ptr<WebCanvas> canvas, std::unique_ptr<SdlGl::FontAtlas> font, AfterFrame afterFrame)
    : _canvas(std::move(canvas)), _renderer(std::move(font)), _afterFrame(std::move(afterFrame)) {}

int WebApp::Start(const Boot& boot, AfterFrame afterFrame) {
    // Static because the logger is handed its address and logging goes on after Start returns.
    static Engine::ConsoleLogSink console;
    Engine::Logger::AddSink(&console);
    std::string error;
    auto canvas = WebCanvas::Open(error);
    if (!canvas) {
        std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
        return EXIT_FAILED;
    }
    auto font = SdlGl::FontAtlas::Load(SdlGl::FontAtlas::DEFAULT_FONT, error);
    if (!font) {
        std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
        return EXIT_FAILED;
    }
    Running().reset(new WebApp(std::move(canvas), std::move(font), std::move(afterFrame)));
    WebApp& app = *Running();
    Engine::Runtime& runtime = app._host.Runtime();
    // A page cannot close itself: the game offers no way to quit.
    Engine::Application::SetQuitAvailable(false);
    Engine::AudioService::Install(&app._audio);
    // Sets the screen size before boot, so scenes can already lay themselves out by it.
    app.FollowCanvas();
    runtime.Module<Engine::RenderModule>().SetDraw(
        [&app, &runtime] { app._renderer.Render(runtime, app._canvas->DrawableSize()); });
    boot(runtime);
    emscripten_set_visibilitychange_callback(&app, true, OnVisibility);
    ListenForPageHide();
    emscripten_request_animation_frame_loop(OnAnimationFrame, &app);
    return EXIT_OK;
}

EM_BOOL WebApp::OnAnimationFrame(double, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    app.Frame();
    if (app._host.IsQuitRequested()) {
        // Returning false ends the animation loop, so no later frame could save.
        SaveStore();
        return false;
    }
    return true;
}

EM_BOOL WebApp::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) {
        SaveStore();
    }
    return false;
}

// The canvas size comes first because pointer positions are mapped with it; input is delivered
// before the step so that this frame responds to it.
void WebApp::Frame() {
    FollowCanvas();
    _gamepads.Poll();
    _pointers.Dispatch(Engine::EventSystem::Current());
    _host.Step();
    _canvas->Present(_renderer.Target());
    if (_afterFrame) {
        _afterFrame(_host.Runtime());
    }
}

void WebApp::FollowCanvas() {
    _canvas->FollowPage();
    const glm::ivec2 drawable = _canvas->DrawableSize();
    _pointers.SetScreen(_canvas->Size(), drawable);
    // A canvas without area keeps the last screen size, and an unchanged size is not set again.
    if (drawable.x > 0 && drawable.y > 0 &&
        (drawable.x != Engine::Screen::Width() || drawable.y != Engine::Screen::Height())) {
        Engine::Screen::SetSize(drawable.x, drawable.y);
    }
}

} // namespace Backends::Web
