/*
 * Converts between RGB and HSV by splitting the hue circle into six sectors, with red at 0, green
 * at 2 and blue at 4.
 */
#include "engine/render/HsvColor.h"

#include <algorithm>
#include <cmath>

namespace Engine {

HsvColor HsvColor::FromRgb(Color color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float range = max - min;
    HsvColor hsv{0.f, max > 0.f ? range / max : 0.f, max};
    // Greys have no hue; returning here also avoids dividing by zero below.
    if (range <= 0.f) {
        return hsv;
    }
    float sector = 0.f;
    if (max == color.r) {
        sector = (color.g - color.b) / range;
    } else if (max == color.g) {
        sector = 2.f + (color.b - color.r) / range;
    } else {
        sector = 4.f + (color.r - color.g) / range;
    }
    hsv.h = sector / 6.f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives sector -0.5, hue -0.083, wrapped
    // to 0.917.
    if (hsv.h < 0.f) {
        hsv.h += 1.f;
    }
    return hsv;
}

Color HsvColor::ToRgb(float alpha) const {
    const float sector = (h - std::floor(h)) * 6.f;
    // A tiny negative hue can round to sector 6 exactly; the modulo brings it back to 0.
    const int index = int(sector) % 6;
    const float f = sector - float(int(sector));
    const float p = v * (1.f - s);
    const float q = v * (1.f - s * f);
    const float t = v * (1.f - s * (1.f - f));
    switch (index) {
    case 0:
        return {v, t, p, alpha};
    case 1:
        return {q, v, p, alpha};
    case 2:
        return {p, v, t, alpha};
    case 3:
        return {p, q, v, alpha};
    case 4:
        return {t, p, v, alpha};
    default:
        return {v, p, q, alpha};
    }
}

} // namespace Engine
