// One character's shape in a font, as text layout needs it: how far it moves the pen, where its
// quad lies around the pen, and where its picture is in the font's atlas.
#pragma once

#include <glm/vec2.hpp>

namespace Engine {

struct Glyph {
    float advance = 0.f;  // pen movement, in the font's measured pixels
    glm::vec2 min{0.f};   // quad corners relative to the pen on the baseline, y down
    glm::vec2 max{0.f};   // equal to min for a glyph that draws nothing (a space)
    glm::vec2 uvMin{0.f}; // atlas coordinates, 0..1
    glm::vec2 uvMax{0.f};
};

} // namespace Engine
