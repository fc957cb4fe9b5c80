// A controller made in software: SDL's virtual joystick of the game-controller kind, with every
// button and axis of the usual layout. SDL announces it like a plugged-in pad, so it plays the
// desktop's controller path where no pad is connected (the headless tests). It records the
// rumble asked of it.
#pragma once

#include <cstdint>

#include <SDL.h>

#include "engine/core/ControllerButton.h"

namespace Backends::SdlGl {

class SdlControllers;

class SdlVirtualController {
public:
    /// Attaches the controller; SDL's controller support must be started (SdlControllers).
    SdlVirtualController();
    /// Detaches it, if it is still attached.
    ~SdlVirtualController();
    SdlVirtualController(const SdlVirtualController&) = delete;
    SdlVirtualController& operator=(const SdlVirtualController&) = delete;

    /// Whether SDL attached it.
    bool Attached() const { return _joystick != nullptr; }
    /// Holds `button` down or lets it go; SDL reports the change with the next events.
    void Set(Engine::ControllerButton button, bool down);
    /// Moves `axis` to `travel`, from -1 to 1 (a stick's left or up to its right or down); SDL
    /// reports the change with the next events.
    void SetAxis(SDL_GameControllerAxis axis, float travel);
    /// Unplugs it.
    void Detach();
    /// Hands SDL's pending events to `controllers`, as the desktop's event pump does where no
    /// window loop runs.
    static void Deliver(SdlControllers& controllers);
    /// The strength of the heavy motor last asked for; 0 before any rumble.
    uint16_t LastRumble() const { return _lastRumble; }

private:
    static int Rumble(void* self, Uint16 low, Uint16 high);

    int _device = -1;
    SDL_Joystick* _joystick = nullptr;
    uint16_t _lastRumble = 0;
};

} // namespace Backends::SdlGl
