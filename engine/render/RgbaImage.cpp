/*
 * Turns a bottom-left screen point into a top-first row: with height 100, y 0.5 reads row 99.
 */
#include "engine/render/RgbaImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RgbaImage::Pixel RgbaImage::AtScreenPoint(glm::vec2 point) const {
    const int x = std::clamp(int(std::floor(point.x)), 0, width - 1);
    const int fromBottom = std::clamp(int(std::floor(point.y)), 0, height - 1);
    return At(x, height - 1 - fromBottom);
}

} // namespace Engine
