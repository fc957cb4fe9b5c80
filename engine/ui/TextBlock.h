// A label's text laid out: the glyph quads to draw, in reading order, the size of the block they
// fill and how many lines it has.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/GlyphQuad.h"

namespace Engine {

struct TextBlock {
    std::vector<GlyphQuad> quads;
    glm::vec2 size{0.f};
    int lines = 0;
};

} // namespace Engine
