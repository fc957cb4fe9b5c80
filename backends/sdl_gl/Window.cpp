#include "backends/sdl_gl/Window.h"

#include <array>
#include <cstdint>
#include <string_view>

#include <epoxy/gl.h>

#include "engine/core/DesktopOptions.h"
#include "engine/core/Logger.h"
#include "engine/render/Sprite.h"

namespace Backends::SdlGl {

namespace {

// Drivers SDL falls back to when it finds no display; they only count when asked for by name.
constexpr std::array<std::string_view, 2> DISPLAYLESS_DRIVERS = {"offscreen", "dummy"};

bool DriverRequested() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return requested && *requested;
}

bool IsDisplayless(const char* driver) {
    for (std::string_view name : DISPLAYLESS_DRIVERS) {
        if (driver && name == driver) {
            return true;
        }
    }
    return false;
}

// On Linux a display is named by DISPLAY (X11) or WAYLAND_DISPLAY. With neither, and no driver
// asked for by name, there is nothing to find, and probing the drivers only prints their own
// complaints before ours.
bool NoDisplayNamed() {
#ifdef __linux__
    return !DriverRequested() && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

bool InitVideo(std::string& error) {
    if (NoDisplayNamed()) {
        error = "no display could be opened (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display could be opened (") + SDL_GetError() + ")";
        return false;
    }
    if (!DriverRequested() && IsDisplayless(SDL_GetCurrentVideoDriver())) {
        error = "no display could be opened (no video driver with a display is available)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth and multisampling live in the renderer's own framebuffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Where and how large the window opens: the given size centred on the first display, or the
/// phone shape fitted to that display's usable area (without the panels and docks) and centred on it.
SDL_Rect Placement(const WindowSettings& settings) {
    SDL_Rect placement{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), settings.width, settings.height};
    SDL_Rect usable{};
    if (!settings.fitToDisplay || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return placement;
    }
    const auto [width, height] = Engine::DesktopOptions::FitToArea(usable.w, usable.h);
    return SDL_Rect{usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    if (!InitVideo(error)) {
        return nullptr;
    }
    RequestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const SDL_Rect placement = Placement(settings);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), placement.x, placement.y, placement.w, placement.h, flags);
    if (!window) {
        error = std::string("no window could be opened (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL 3.3 core context could be created (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<Window> opened(new Window(window, context));
    opened->EnableVsync();
    if (!settings.iconPath.empty()) {
        opened->SetIcon(settings.iconPath);
    }
    return opened;
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::EnableVsync() {
    // Adaptive vsync tears a late frame rather than waiting a whole refresh for it.
    constexpr int ADAPTIVE = -1;
    _vsync = SDL_GL_SetSwapInterval(ADAPTIVE) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

void Window::SetIcon(const std::string& path) {
    const std::shared_ptr<Engine::Sprite> icon = Engine::Sprite::LoadPng(path);
    if (!icon) {
        Engine::Logger::Warning("the window icon cannot be read from " + path);
        return;
    }
    // SDL only reads the pixels while it copies them into the window's icon.
    auto* pixels = const_cast<std::uint8_t*>(icon->Pixels().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon->Width(), icon->Height(), 32,
                                                              icon->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        SDL_SetWindowIcon(_window, surface);
        SDL_FreeSurface(surface);
    }
}

std::string Window::Description() const {
    auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "?");
    };
    return std::string("video driver ") + SDL_GetCurrentVideoDriver() + ", OpenGL " + text(GL_VERSION) + " on " +
           text(GL_RENDERER) + (_vsync ? ", vsync on" : ", vsync off");
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present(const RenderTarget& target) {
    target.BlitToWindow();
    SDL_GL_SwapWindow(_window);
}

} // namespace Backends::SdlGl
