// The desktop's game controllers: every attached controller is opened when SDL announces it (and
// closed when it goes), its button presses reach the engine through the controller map and its
// two sticks press the arrow keys (Engine::StickKeys), so a controller plays as the keyboard
// does. The triggers press nothing. The haptics use the open controllers for rumble.
#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/ControllerButton.h"
#include "engine/core/StickKeys.h"

namespace Backends::SdlGl {

class SdlControllers {
public:
    SdlControllers();
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    /// Whether SDL's controller support started.
    bool Available() const { return _available; }
    /// Handles a controller event (added, removed, button, axis); false for every other kind of
    /// event.
    bool Handle(const SDL_Event& event);
    /// Once a frame, before the engine's step: sticks held out repeat their arrow keys (SDL
    /// reports a stick only when it moves). The time is the engine's unscaled frame time.
    void Update();
    /// The first open controller that can rumble; null without one.
    SDL_GameController* Rumbling();
    /// How many controllers are open.
    size_t Count() const { return _open.size(); }

    /// The engine's name of SDL's controller button; nothing for buttons it does not name.
    static std::optional<Engine::ControllerButton> ButtonOf(Uint8 sdlButton);
    /// SDL's button for the engine's `button`; nothing for buttons SDL's layout lacks.
    static std::optional<SDL_GameControllerButton> SdlButtonOf(Engine::ControllerButton button);

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        Engine::StickKeys sticks;
    };

    void Open(int deviceIndex);
    void Close(SDL_JoystickID instance);
    /// The open controller with joystick instance `instance`; end() when none is.
    std::vector<Pad>::iterator Find(SDL_JoystickID instance);
    /// Hands where `pad`'s sticks stand to its arrow keys.
    static void FollowSticks(Pad& pad);

    bool _available = false;
    std::vector<Pad> _open;
};

} // namespace Backends::SdlGl
