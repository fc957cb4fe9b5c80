// Places styled characters as glyph quads: lines broken at newlines and, when a line would be
// wider than the room, at its last space; each line centred in the block. Bold is drawn by
// repeating the glyph a little to the right, since every label already uses the bold face.
// Coordinates are pixels from the block's top-left corner, y down.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "backends/sdl_gl/FontAtlas.h"
#include "backends/sdl_gl/RichText.h"

namespace Backends::SdlGl {

struct GlyphQuad {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
    glm::vec2 uvMin{0.f};
    glm::vec2 uvMax{0.f};
    Engine::Color color;
};

struct TextBlock {
    std::vector<GlyphQuad> quads;
    glm::vec2 size{0.f};
    int lines = 0;
};

class TextLayout {
public:
    /// Bold's extra stroke, as a fraction of the pixel size.
    static constexpr float BOLD_OFFSET = 0.035f;

    /// Lays `text` out at `pixelSize` (line height in pixels before spacing), breaking lines
    /// wider than `maxWidth` (no limit when it is 0 or less).
    static TextBlock Layout(const std::vector<StyledChar>& text, const FontAtlas& font, float pixelSize,
                            float maxWidth);

private:
    struct Line {
        size_t begin;
        size_t end;
        float width;
    };

    TextLayout(const std::vector<StyledChar>& text, const FontAtlas& font, float pixelSize)
        : _text(text), _font(font), _scale(pixelSize / FontAtlas::BAKE_SIZE), _pixelSize(pixelSize) {}

    /// Pen movement of character `i` after character `i - 1` of the same line.
    float Advance(size_t i, size_t lineBegin) const;
    float Measure(size_t begin, size_t end) const;
    std::vector<Line> BreakLines(float maxWidth) const;
    void Place(const Line& line, float left, float baseline, TextBlock& block) const;

    const std::vector<StyledChar>& _text;
    const FontAtlas& _font;
    float _scale;
    float _pixelSize;
};

} // namespace Backends::SdlGl
