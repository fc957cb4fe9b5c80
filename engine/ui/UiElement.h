// One graphic of the frame's UI as canvases draw and hit-test it: the graphic, its nearest
// canvas, its rectangle in screen pixels, and what the canvas groups above it say.
#pragma once

#include "engine/core/Rect.h"

namespace Engine {

class Canvas;
class Graphic;

struct UiElement {
    Graphic* graphic = nullptr; // default none
    Canvas* canvas = nullptr;   // the nearest enabled canvas on or above the graphic; default none
    Rect screenRect;            // pixels, origin bottom-left; default empty
    float alpha = 1.f;          // the canvas groups' alphas multiplied; default 1
    float scale = 1.f;          // screen pixels per reference unit at the graphic; default 1
    bool blocksRaycasts = true; // no canvas group above turns raycasts off; default true
    bool interactable = true;   // no canvas group above turns interaction off; default true
};

} // namespace Engine
