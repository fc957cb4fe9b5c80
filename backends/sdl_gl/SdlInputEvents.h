// Reads SDL's mouse and touch events into InputEvents, marking SDL's synthetic copies.
#pragma once

#include <optional>

#include <SDL.h>

#include "engine/ui/InputEvent.h"

namespace Backends::SdlGl {

class SdlInputEvents {
public:
    /// The pointer event `event` carries; nothing for every other kind of event.
    static std::optional<Engine::InputEvent> From(const SDL_Event& event);
};

} // namespace Backends::SdlGl
