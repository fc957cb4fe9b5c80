#include "backends/sdl_gl/SdlControllers.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/ControllerMap.h"
#include "engine/core/Logger.h"

namespace Backends::SdlGl {

namespace {

using Engine::ControllerButton;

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

} // namespace

SdlControllers::SdlControllers() {
    _available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_available) {
        Engine::Logger::Warning(std::string("[Controllers]: no game controller support: ") + SDL_GetError());
    }
}

SdlControllers::~SdlControllers() {
    for (SDL_GameController* controller : _open) {
        SDL_GameControllerClose(controller);
    }
    if (_available) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto button = ButtonOf(event.cbutton.button)) {
            Engine::ControllerMap::Report(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        return true;
    default:
        return false;
    }
}

SDL_GameController* SdlControllers::Rumbling() {
    const auto found = std::find_if(_open.begin(), _open.end(), [](SDL_GameController* controller) {
        return SDL_GameControllerGetAttached(controller) && SDL_GameControllerHasRumble(controller);
    });
    return found != _open.end() ? *found : nullptr;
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
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    const bool known = std::any_of(_open.begin(), _open.end(), [instance](SDL_GameController* controller) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == instance;
    });
    if (known) {
        return;
    }
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        _open.push_back(controller);
    }
}

void SdlControllers::Close(SDL_JoystickID instance) {
    const auto gone = std::find_if(_open.begin(), _open.end(), [instance](SDL_GameController* controller) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == instance;
    });
    if (gone != _open.end()) {
        SDL_GameControllerClose(*gone);
        _open.erase(gone);
    }
}

} // namespace Backends::SdlGl
