// The desktop URL opener: hands the address to the system's browser through SDL. A system that
// cannot open it (no browser, no desktop session) gets a warning line; the game goes on.
#pragma once

#include <string>

#include <SDL.h>

#include "engine/core/Logger.h"
#include "engine/services/IUrlOpener.h"

namespace Backends::SdlGl {

class SdlUrlOpener final : public Engine::IUrlOpener {
public:
    void Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) {
            Engine::Logger::Warning("Could not open " + url + ": " + SDL_GetError());
        }
    }
};

} // namespace Backends::SdlGl
