// The desktop's game controllers: every attached controller is opened when SDL announces it (and
// closed when it goes), and its button presses reach the engine through the controller map, so a
// controller plays as the keyboard does. The haptics use the open controllers for rumble.
#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/ControllerButton.h"

namespace Backends::SdlGl {

class SdlControllers {
public:
    SdlControllers();
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    /// Whether SDL's controller support started.
    bool Available() const { return _available; }
    /// Handles a controller event (added, removed, button); false for every other kind of event.
    bool Handle(const SDL_Event& event);
    /// The first open controller that can rumble; null without one.
    SDL_GameController* Rumbling();
    /// How many controllers are open.
    size_t Count() const { return _open.size(); }

    /// The engine's name of SDL's controller button; nothing for buttons it does not name.
    static std::optional<Engine::ControllerButton> ButtonOf(Uint8 sdlButton);
    /// SDL's button for the engine's `button`; nothing for buttons SDL's layout lacks.
    static std::optional<SDL_GameControllerButton> SdlButtonOf(Engine::ControllerButton button);

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID instance);

    bool _available = false;
    std::vector<SDL_GameController*> _open;
};

} // namespace Backends::SdlGl
