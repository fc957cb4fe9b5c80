/*
 * Opens a WebGL2 context on the page's canvas and keeps its drawing buffer in step with the
 * canvas's size on the page. Open makes the context current and measures the canvas once, so both
 * sizes are set before a caller gets the object. Later changes are seen only when FollowPage runs
 * again.
 */
#include "backends/web/WebCanvas.h"

#include <cmath>

namespace Backends::Web {

std::unique_ptr<WebCanvas> WebCanvas::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // Depth and multisampling live in the renderer's own framebuffer, as on the desktop.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(SELECTOR, &attributes);
    // Failure comes back as a result code in place of a handle, and that code goes into the
    // message.
    if (context <= 0) {
        error = "this browser cannot draw WebGL2 on the canvas (error " + std::to_string(context) + ")";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(context));
    canvas->FollowPage();
    return canvas;
}

WebCanvas::~WebCanvas() {
    emscripten_webgl_destroy_context(_context);
}

void WebCanvas::FollowPage() {
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(SELECTOR, &width, &height);
    const double ratio = emscripten_get_device_pixel_ratio();
    const glm::ivec2 size{int(std::lround(width)), int(std::lround(height))};
    const glm::ivec2 drawable{int(std::lround(width * ratio)), int(std::lround(height * ratio))};
    // Setting a canvas's size clears its buffer even when the numbers are the same, hence the
    // check. A canvas of 360 by 640 CSS pixels at a ratio of 2.5 gets 900 by 1600.
    if (drawable != _drawable) {
        emscripten_set_canvas_element_size(SELECTOR, drawable.x, drawable.y);
    }
    _size = size;
    _drawable = drawable;
}

void WebCanvas::Present(const SdlGl::RenderTarget& target) const {
    target.BlitToWindow();
}

} // namespace Backends::Web
