/*
 * Converts a single SDL event into the engine's pointer event, keeping no state between calls.
 * Mouse positions stay in window coordinates while touch positions stay in SDL's normalised 0 to 1
 * range, so a reader must check the kind before using them.
 */
#include "backends/sdl_gl/SdlInputEvents.h"

namespace Backends::SdlGl {

namespace {

Engine::InputEvent Mouse(Engine::InputEvent::Kind kind, Uint32 which, int x, int y, int button) {
    Engine::InputEvent input;
    input.kind = kind;
    input.position = {float(x), float(y)};
    input.button = button;
    // SDL gives this id to mouse events it makes up from touches.
    input.synthetic = which == SDL_TOUCH_MOUSEID;
    return input;
}

Engine::InputEvent Touch(Engine::InputEvent::Kind kind, const SDL_TouchFingerEvent& finger) {
    Engine::InputEvent input;
    input.kind = kind;
    input.finger = finger.fingerId;
    input.position = {finger.x, finger.y};
    // The reverse case: a touch that SDL made up from the mouse.
    input.synthetic = finger.touchId == SDL_MOUSE_TOUCHID;
    return input;
}

} // namespace

std::optional<Engine::InputEvent> SdlInputEvents::From(const SDL_Event& event) {
    using Kind = Engine::InputEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, b.which, b.x, b.y, b.button);
    }
    case SDL_MOUSEMOTION:
        // Motion belongs to no one button; SDL numbers buttons from 1, so 0 is free to mean none.
        return Mouse(Kind::MouseMove, event.motion.which, event.motion.x, event.motion.y, 0);
    case SDL_FINGERDOWN:
        return Touch(Kind::TouchDown, event.tfinger);
    case SDL_FINGERMOTION:
        return Touch(Kind::TouchMove, event.tfinger);
    case SDL_FINGERUP:
        return Touch(Kind::TouchUp, event.tfinger);
    default:
        return std::nullopt;
    }
}

} // namespace Backends::SdlGl
