// One thing the backend draws for the UI, in screen pixels (origin bottom-left): a rounded,
// optionally textured rectangle clipped to its visible part, a label, a blur of the frame behind
// a rounded rectangle, or a radial-wipe transition.
#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Color.h"

namespace Engine {

class Label;
class Sprite;

struct UiDrawCommand {
    enum class Kind { Shape, Text, Blur, Transition };

    Kind kind = Kind::Shape;        // default a plain shape
    Rect rect;                      // the whole shape, for its corners; default empty
    Rect visible;                   // the part drawn (a filled image's fill); default empty
    Color color = Color::White();   // alpha already multiplied by the canvas groups; default white
    float radius = 0.f;             // corner radius in pixels, at most half the shorter side; default 0
    float amount = 0.f;             // blur strength in pixels, the transition factor, or a label's
                                    // canvas-group alpha; default 0
    float scale = 1.f;              // pixels per reference unit (label sizes); default 1
    const Sprite* sprite = nullptr; // texture of a shape; default none
    const Label* label = nullptr;   // the label of a text command; default none
};

} // namespace Engine
