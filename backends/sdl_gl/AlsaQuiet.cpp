#include "backends/sdl_gl/AlsaQuiet.h"

#include <SDL.h>

namespace Backends::SdlGl {

namespace {

// ALSA's handler takes printf-style arguments; this one ignores them all.
void DropMessage(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

} // namespace

void AlsaQuiet::Install() {
    // The library stays loaded for the process, as SDL's own ALSA driver keeps it too.
    static void* library = SDL_LoadObject("libasound.so.2");
    if (library == nullptr) {
        SDL_ClearError();
        return;
    }
    auto set = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(library, "snd_lib_error_set_handler"));
    if (set != nullptr) {
        set(&DropMessage);
    }
}

} // namespace Backends::SdlGl
