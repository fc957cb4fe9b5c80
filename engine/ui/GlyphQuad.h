// One glyph placed by text layout: its rectangle in the text block (pixels from the block's
// top-left corner, y down), the part of the font atlas it shows, and its colour.
#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace Engine {

struct GlyphQuad {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
    glm::vec2 uvMin{0.f};
    glm::vec2 uvMax{0.f};
    Color color;
};

} // namespace Engine
