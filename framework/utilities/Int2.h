// Integer grid coordinates: `x` is the column and `y` the row. On the ground plane cell (x, y)
// lies at world x and world z, so `up` points along world +z and `right` along world +x.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Bramblekit::Utilities {

struct Int2 {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Int2() = default;
    constexpr Int2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    /// Each component truncated toward zero.
    constexpr explicit Int2(glm::vec2 v) : x(static_cast<int32_t>(v.x)), y(static_cast<int32_t>(v.y)) {}

    static const Int2 zero;
    static const Int2 left;
    static const Int2 right;
    static const Int2 up;
    static const Int2 down;
    static const Int2 one;

    /// 0 <= x < bounds.x and 0 <= y < bounds.y.
    constexpr bool CheckIfInBounds(Int2 bounds) const { return x >= 0 && y >= 0 && x < bounds.x && y < bounds.y; }
    /// The cell count of a size: x * y.
    constexpr int32_t GetAmount() const { return x * y; }
    /// Slot index of this cell in a row-by-row array of `size`.
    constexpr int32_t ToInt(Int2 size) const { return y * size.x + x; }
    /// The cell of slot `value` in a row-by-row array of `size`.
    static constexpr Int2 FromInt(int32_t value, Int2 size) { return {value % size.x, value / size.x}; }
    glm::vec3 ToXZVector() const { return {float(x), 0.f, float(y)}; }

    constexpr Int2 operator-() const { return {-x, -y}; }
    constexpr Int2 operator+(Int2 o) const { return {x + o.x, y + o.y}; }
    constexpr Int2 operator-(Int2 o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Int2&) const = default;

    /// Rich text for the log console: "(<color=red><b>x</b></color>:<color=#00db03><b>y</b></color>)".
    std::string ToString() const;
};

inline constexpr Int2 Int2::zero{0, 0};
inline constexpr Int2 Int2::left{-1, 0};
inline constexpr Int2 Int2::right{1, 0};
inline constexpr Int2 Int2::up{0, 1};
inline constexpr Int2 Int2::down{0, -1};
inline constexpr Int2 Int2::one{1, 1};

std::ostream& operator<<(std::ostream& out, Int2 value);

} // namespace Bramblekit::Utilities
