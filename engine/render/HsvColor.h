// A colour as hue, saturation and value, each 0..1 (hue wraps), for shading a colour darker or
// lighter without changing its hue. Conversions keep values outside 0..1 as they are.
#pragma once

#include "engine/render/Color.h"

namespace Engine {

struct HsvColor {
    /// Hue, saturation and value of `color`'s red, green and blue; alpha is dropped.
    static HsvColor FromRgb(Color color);
    /// Back to red, green and blue with `alpha`.
    Color ToRgb(float alpha = 1.f) const;

    float h = 0.f; // default 0 (red)
    float s = 0.f; // default 0 (grey)
    float v = 0.f; // default 0 (black)
};

} // namespace Engine
