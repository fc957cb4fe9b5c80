// The game's SDL2 window with its OpenGL 3.3 core context: resizable, high-DPI aware (drawing
// happens at the drawable size, which may exceed the window's size in points), fullscreen on
// request or with F11, vsync adaptive where the driver has it and plain otherwise.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "backends/sdl_gl/RenderTarget.h"

namespace Backends::SdlGl {

struct WindowSettings {
    std::string title = "Quillmoor"; // default "Quillmoor"
    int width = 540;                 // screen points; default 540
    int height = 960;                // default 960
    bool fitToDisplay = false;       // the phone shape fitted to the display's usable area instead
    bool fullscreen = false;         // desktop-sized fullscreen; default off
    std::string iconPath;            // PNG shown as the window's icon; default none
};

class Window {
public:
    /// Null, with `error` set to why, when there is no display to open a window on (SDL fell
    /// back to a driver without one that nobody asked for) or no OpenGL 3.3 context.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 Size() const;
    glm::ivec2 DrawableSize() const;
    bool IsMinimized() const;
    /// The video driver, the OpenGL version and renderer, and whether vsync is on, in one line.
    std::string Description() const;
    /// Whether the buffer swap waits for the display.
    bool HasVsync() const { return _vsync; }

    void ToggleFullscreen();
    /// Shows the frame in `target` and swaps buffers.
    void Present(const RenderTarget& target);

private:
    Window(SDL_Window* window, SDL_GLContext context) : _window(window), _context(context) {}
    void EnableVsync();
    /// Shows the PNG at `path` as the window's icon; a warning when it cannot be read.
    void SetIcon(const std::string& path);

    SDL_Window* _window;
    SDL_GLContext _context;
    bool _vsync = false;
};

} // namespace Backends::SdlGl
