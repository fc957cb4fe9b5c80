// Signed distances of the few shapes the game's icons are drawn from, in icon units with y down:
// negative inside, positive outside. A stroke is a band of half its width around a line, so
// every icon line gets round caps and round joins for free.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace Quillmoor::UI::Icons {

class IconShapes {
public:
    /// A line from `a` to `b` drawn `width` wide with round caps.
    static float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width);
    /// A circle of `radius` drawn `width` wide.
    static float Ring(glm::vec2 p, glm::vec2 centre, float radius, float width);
    /// A filled disc.
    static float Disc(glm::vec2 p, glm::vec2 centre, float radius);
    /// The part of a ring between `fromDegrees` and `toDegrees` (0 points right, 90 down), round caps.
    static float Arc(glm::vec2 p, glm::vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
    /// A filled polygon (any winding); its outline is `Outline` of the same points.
    static float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
    /// The closed outline of a polygon drawn `width` wide.
    static float Outline(glm::vec2 p, const std::vector<glm::vec2>& points, float width);
    /// A filled box of half size `half` around `centre` with corners of `radius`.
    static float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius);
};

} // namespace Quillmoor::UI::Icons
