// The page's canvas with its WebGL2 context. The canvas takes the size the page's style gives it;
// its drawing buffer follows that size times the device pixel ratio, so a phone's screen is drawn
// at its own resolution.
#pragma once

#include <memory>
#include <string>

#include <emscripten/html5.h>
#include <glm/vec2.hpp>

#include "backends/sdl_gl/RenderTarget.h"

namespace Backends::Web {

class WebCanvas {
public:
    static constexpr const char* SELECTOR = "#canvas";

    /// Null, with `error` set, when the page has no WebGL2.
    static std::unique_ptr<WebCanvas> Open(std::string& error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    /// Resizes the drawing buffer to the canvas's size on the page, when that changed.
    void FollowPage();
    /// CSS pixels on the page.
    glm::ivec2 Size() const { return _size; }
    /// Pixels of the drawing buffer.
    glm::ivec2 DrawableSize() const { return _drawable; }
    /// Shows the frame in `target`; the browser puts it on screen when the frame callback returns.
    void Present(const SdlGl::RenderTarget& target) const;

private:
    explicit WebCanvas(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : _context(context) {}

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context;
    glm::ivec2 _size{0};
    glm::ivec2 _drawable{0};
};

} // namespace Backends::Web
