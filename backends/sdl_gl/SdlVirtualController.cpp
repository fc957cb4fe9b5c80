/*
 * Drives a virtual SDL joystick from code. Changes made through the joystick handle come back as
 * ordinary SDL events, which Deliver passes to SdlControllers. If attaching or opening fails, the
 * handle stays null and the setters do nothing.
 */
#include "backends/sdl_gl/SdlVirtualController.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl_gl/SdlControllers.h"

namespace Backends::SdlGl {

SdlVirtualController::SdlVirtualController() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // One bit per button or axis: with 6 axes, (1 << 6) - 1 is 63, six set bits.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1u;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
    desc.name = "Virtual controller";
    // SDL hands this pointer back to Rumble, so the object must stay at its address while
    // attached.
    desc.userdata = this;
    desc.Rumble = Rumble;
    _device = SDL_JoystickAttachVirtualEx(&desc);
    // The joystick's own handle sets its buttons; the game opens it as a controller besides.
    _joystick = _device >= 0 ? SDL_JoystickOpen(_device) : nullptr;
}

SdlVirtualController::~SdlVirtualController() {
    Detach();
}

void SdlVirtualController::Set(Engine::ControllerButton button, bool down) {
    if (const auto sdlButton = SdlControllers::SdlButtonOf(button); sdlButton && _joystick) {
        SDL_JoystickSetVirtualButton(_joystick, *sdlButton, down ? 1 : 0);
    }
}

void SdlVirtualController::SetAxis(SDL_GameControllerAxis axis, float travel) {
    if (_joystick != nullptr) {
        const float clamped = std::clamp(travel, -1.f, 1.f);
        // Rounds to the nearest step: 0.5 becomes 16384, and -1 becomes -32767.
        const auto value = static_cast<Sint16>(std::lround(clamped * SDL_JOYSTICK_AXIS_MAX));
        SDL_JoystickSetVirtualAxis(_joystick, axis, value);
    }
}

void SdlVirtualController::Detach() {
    if (_joystick != nullptr) {
        SDL_JoystickClose(_joystick);
        // Clearing the handle makes a second call, such as the destructor's, do nothing.
        _joystick = nullptr;
        SDL_JoystickDetachVirtual(_device);
    }
}

void SdlVirtualController::Deliver(SdlControllers& controllers) {
    // Joystick changes turn into controller events over a few pumps.
    constexpr int PUMPS = 3;
    SDL_Event event;
    for (int pump = 0; pump < PUMPS; ++pump) {
        SDL_PumpEvents();
        while (SDL_PollEvent(&event)) {
            // The result is ignored, so events of other kinds are taken off the queue and dropped.
            controllers.Handle(event);
        }
    }
}

int SdlVirtualController::Rumble(void* self, Uint16 low, Uint16) {
    static_cast<SdlVirtualController*>(self)->_lastRumble = low;
    return 0;
}

} // namespace Backends::SdlGl
