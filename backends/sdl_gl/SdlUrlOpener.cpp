/*
 * Passes an address to SDL and logs a warning with SDL's error text on failure.
 */
#include "backends/sdl_gl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Logger.h"

namespace Backends::SdlGl {

void SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Engine::Logger::Warning("Could not open " + url + ": " + SDL_GetError());
    }
}

} // namespace Backends::SdlGl
