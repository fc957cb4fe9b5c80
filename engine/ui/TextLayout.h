// Places styled characters as glyph quads: lines broken at newlines and, when a line would be
// wider than the room, at its last space; each line centred in the block. Bold is drawn by
// repeating the glyph a little to the right, since every label already uses the bold face.
// Coordinates are pixels from the block's top-left corner, y down.
#pragma once

#include <vector>

#include "engine/ui/IGlyphMetrics.h"
#include "engine/ui/StyledChar.h"
#include "engine/ui/TextBlock.h"

namespace Engine {

class TextLayout {
public:
    /// Bold's extra stroke, as a fraction of the pixel size.
    static constexpr float BOLD_OFFSET = 0.035f;

    /// Lays `text` out at `pixelSize` (line height in pixels before spacing), breaking lines
    /// wider than `maxWidth` (no limit when it is 0 or less).
    static TextBlock Layout(const std::vector<StyledChar>& text, const IGlyphMetrics& font, float pixelSize,
                            float maxWidth);

private:
    struct Line {
        size_t begin;
        size_t end;
        float width;
    };

    TextLayout(const std::vector<StyledChar>& text, const IGlyphMetrics& font, float pixelSize)
        : _text(text), _font(font), _scale(pixelSize / font.MeasuredSize()), _pixelSize(pixelSize) {}

    /// Pen movement of character `i` after character `i - 1` of the same line.
    float Advance(size_t i, size_t lineBegin) const;
    float Measure(size_t begin, size_t end) const;
    std::vector<Line> BreakLines(float maxWidth) const;
    void Place(const Line& line, float left, float baseline, TextBlock& block) const;

    const std::vector<StyledChar>& _text;
    const IGlyphMetrics& _font;
    float _scale;
    float _pixelSize;
};

} // namespace Engine
