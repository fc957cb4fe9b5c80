// An RGBA colour with float channels, nominally 0..1: the value type of materials, fog, sky,
// lights and particles.
#pragma once

#include <algorithm>
#include <ostream>

namespace Engine {

struct Color {
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    /// Transparent black: what a material answers for a colour it does not have.
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    /// Channel-wise blend from `from` to `to`; `t` is clamped to 0..1.
    static Color Lerp(Color from, Color to, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;

    float r = 0.f; // default 0
    float g = 0.f; // default 0
    float b = 0.f; // default 0
    float a = 1.f; // default 1 (opaque)
};

inline std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

} // namespace Engine
