// A picture in memory: 8-bit RGBA pixels, rows from the top. Screenshots are read into one
// before they are written, and tests look at its pixels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

struct RgbaImage {
    using Pixel = std::array<uint8_t, 4>;

    /// The pixel at column `x`, row `y` counted from the top.
    Pixel At(int x, int y) const {
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    /// The pixel under a screen point (pixels, origin at the bottom-left, as the engine's
    /// screen conversions give them), clamped to the picture.
    Pixel AtScreenPoint(glm::vec2 point) const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 4 bytes
};

} // namespace Engine
