// A mouse or touch event as the pointer input reads it, free of any platform's types. Platforms
// (SDL among them) turn touches into mouse events and the mouse into touches for programs that
// only read one of them; `synthetic` marks those copies so each press is counted once.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace Engine {

struct InputEvent {
    enum class Kind { MouseDown, MouseMove, MouseUp, TouchDown, TouchMove, TouchUp };

    Kind kind = Kind::MouseMove;
    int64_t finger = 0;      // touches: the finger's id; default 0
    int button = 1;          // mouse presses: 1 left, 2 middle, 3 right; default left
    glm::vec2 position{0.f}; // mouse: window points from the top-left; touch: 0..1 of the window
    bool synthetic = false;  // made by SDL from the other kind of input; default false
};

} // namespace Engine
