/*
 * Turns SDL's controller events into engine input and keeps the list of open pads. Handle takes
 * one event at a time: device events add or remove a pad, button events pass through the button
 * table to ControllerMap, and axis events have that pad's sticks read again. Update reads the
 * sticks of the open pads without waiting for an event, so both paths meet in FollowSticks. The
 * handles in _open belong to this class, which closes them when a pad goes or at destruction.
 */
#include "backends/sdl_gl/SdlControllers.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/ControllerMap.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"

namespace Backends::SdlGl {

namespace {

using Engine::ControllerButton;

// Searched in both directions, by ButtonOf and SdlButtonOf, so a value must not appear twice on
// either side.
constexpr std::array<std::pair<SDL_GameControllerButton, ControllerButton>, 15> BUTTONS = {{
    {SDL_CONTROLLER_BUTTON_A, ControllerButton::A},
    {SDL_CONTROLLER_BUTTON_B, ControllerButton::B},
    {SDL_CONTROLLER_BUTTON_X, ControllerButton::X},
    {SDL_CONTROLLER_BUTTON_Y, ControllerButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, ControllerButton::Back},
    {SDL_CONTROLLER_BUTTON_GUIDE, ControllerButton::Guide},
    {SDL_CONTROLLER_BUTTON_START, ControllerButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, ControllerButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, ControllerButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ControllerButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ControllerButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, ControllerButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ControllerButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ControllerButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ControllerButton::DpadRight},
}};

// A stick's axis as a share of its travel, from -1 to 1 (SDL's range reaches one step further
// down than up).
float Travel(Sint16 value) {
    // The lowest reading, -32768, divided by 32767 gives about -1.00003, which the max lifts to
    // -1; 32767 gives exactly 1.
    return std::max(-1.f, static_cast<float>(value) / static_cast<float>(SDL_JOYSTICK_AXIS_MAX));
}

// SDL's y axis is positive downwards, and that sign is kept here.
glm::vec2 Stick(SDL_GameController* controller, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
    return {Travel(SDL_GameControllerGetAxis(controller, x)), Travel(SDL_GameControllerGetAxis(controller, y))};
}

} // namespace

SdlControllers::SdlControllers() {
    _available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_available) {
        Engine::Logger::Warning(std::string("[Controllers]: no game controller support: ") + SDL_GetError());
    }
}

SdlControllers::~SdlControllers() {
    // The handles have to be closed while the subsystem is still running.
    for (Pad& pad : _open) {
        SDL_GameControllerClose(pad.controller);
    }
    // SDL counts the starts of a subsystem, so only a start that succeeded is matched by a quit.
    if (_available) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index; for a removed one it is the joystick's
        // instance id. The two are not interchangeable.
        Open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // A button outside the table is not reported, yet its event still counts as handled.
        if (const auto button = ButtonOf(event.cbutton.button)) {
            Engine::ControllerMap::Report(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (const auto pad = Find(event.caxis.which); pad != _open.end()) {
            FollowSticks(*pad);
        }
        return true;
    default:
        return false;
    }
}

void SdlControllers::Update() {
    for (Pad& pad : _open) {
        FollowSticks(pad);
    }
}

SDL_GameController* SdlControllers::Rumbling() {
    const auto found = std::find_if(_open.begin(), _open.end(), [](const Pad& pad) {
        // A pad may already be unplugged while its removal event waits in the queue, so attachment
        // is checked too.
        return SDL_GameControllerGetAttached(pad.controller) && SDL_GameControllerHasRumble(pad.controller);
    });
    return found != _open.end() ? found->controller : nullptr;
}

std::optional<ControllerButton> SdlControllers::ButtonOf(Uint8 sdlButton) {
    for (const auto& [sdl, button] : BUTTONS) {
        if (sdl == sdlButton) {
            return button;
        }
    }
    return std::nullopt;
}

std::optional<SDL_GameControllerButton> SdlControllers::SdlButtonOf(ControllerButton button) {
    for (const auto& [sdl, engine] : BUTTONS) {
        if (engine == button) {
            return sdl;
        }
    }
    return std::nullopt;
}

void SdlControllers::Open(int deviceIndex) {
    if (!_available || !SDL_IsGameController(deviceIndex)) {
        return;
    }
    // A repeated announcement of an open pad stops here; otherwise a second Pad would follow the
    // same sticks.
    if (Find(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != _open.end()) {
        return;
    }
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        _open.push_back({controller, {}});
    }
}

void SdlControllers::Close(SDL_JoystickID instance) {
    if (const auto gone = Find(instance); gone != _open.end()) {
        // Its stick's arrow would otherwise stay down with nothing left to let it go.
        gone->sticks.Release();
        // Pad does not close its handle itself, so this comes before the erase, which also
        // invalidates `gone`.
        SDL_GameControllerClose(gone->controller);
        _open.erase(gone);
    }
}

std::vector<SdlControllers::Pad>::iterator SdlControllers::Find(SDL_JoystickID instance) {
    return std::find_if(_open.begin(), _open.end(), [instance](const Pad& pad) {
        // The instance id stays the same while a pad is connected, whereas device indices shift as
        // others come and go.
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller)) == instance;
    });
}

// Asks SDL for the present position of both sticks, left first, instead of using an event's value,
// so it works equally with and without an event.
void SdlControllers::FollowSticks(Pad& pad) {
    const std::array<glm::vec2, 2> sticks = {
        Stick(pad.controller, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY),
        Stick(pad.controller, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY),
    };
    pad.sticks.Follow(sticks, Engine::Time::UnscaledTime());
}

} // namespace Backends::SdlGl
