// The browser runner: opens the canvas and the page's audio, builds the engine's host on the real clock, lets the
// caller boot its scenes into it, then steps one host frame per animation frame the browser
// gives, reading the page's input (mouse, touch, keys and gamepads) before each step and showing the frame after it.
// The player's preferences are saved when the page is hidden or left (switching tab or app, closing, reloading): a
// browser may end a hidden page without further notice, so that is its end of a run.
#pragma once

#include <functional>
#include <memory>

#include <emscripten/html5.h>

#include "engine/core/Runtime.h"
#include "engine/host/Host.h"
#include "engine/ui/PointerInput.h"

#include "backends/sdl_gl/Renderer.h"
#include "backends/web/WebAudioService.h"
#include "backends/web/WebCanvas.h"
#include "backends/web/WebGamepads.h"
#include "backends/web/WebInput.h"

namespace Backends::Web {

class WebApp {
public:
    using Boot = std::function<void(Engine::Runtime&)>;
    /// Called after each frame, for the page to follow the game's state.
    using AfterFrame = std::function<void(Engine::Runtime&)>;

    static constexpr int EXIT_OK = 0;
    /// No WebGL2, or the font could not be read: nothing can be shown.
    static constexpr int EXIT_FAILED = 1;

    /// Boots the game and hands the frames to the browser's animation frames; returns at once.
    static int Start(const Boot& boot, AfterFrame afterFrame);

private:
    WebApp(std::unique_ptr<WebCanvas> canvas, std::unique_ptr<SdlGl::FontAtlas> font, AfterFrame afterFrame);

    static EM_BOOL OnAnimationFrame(double time, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    void Frame();
    void FollowCanvas();

    std::unique_ptr<WebCanvas> _canvas;
    SdlGl::Renderer _renderer;
    WebAudioService _audio;
    Engine::Host _host{std::nullopt};
    Engine::PointerInput _pointers;
    WebInput _input{_pointers};
    WebGamepads _gamepads;
    AfterFrame _afterFrame;
};

} // namespace Backends::Web
