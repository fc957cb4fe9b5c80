/*
 * Lays out text in two passes: BreakLines splits it into index ranges with measured widths, then
 * Place turns each range into quads once the widest line, and so the centring, is known. Both take
 * pen movement from Advance, so measured and drawn widths agree.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace Engine {

float TextLayout::Advance(size_t i, size_t lineBegin) const {
    const StyledChar& c = _text[i];
    float advance = _font.Find(c.codepoint).advance * _scale;
    // The first character of a line has no kerning, so its advance can change when a break moves
    // it to a line start.
    if (i > lineBegin) {
        advance += _font.Kerning(_text[i - 1].codepoint, c.codepoint) * _scale;
    }
    return c.bold ? advance + BOLD_OFFSET * _pixelSize : advance;
}

float TextLayout::Measure(size_t begin, size_t end) const {
    float width = 0.f;
    for (size_t i = begin; i < end; ++i) {
        width += Advance(i, begin);
    }
    return width;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float maxWidth) const {
    std::vector<Line> lines;
    size_t begin = 0;
    size_t lastSpace = begin;
    bool hasSpace = false;
    float width = 0.f;
    for (size_t i = 0; i < _text.size(); ++i) {
        const char32_t c = _text[i].codepoint;
        if (c == U'\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0.f;
            hasSpace = false;
            continue;
        }
        const float advance = Advance(i, begin);
        // A space never forces a break, and a word with no space before it runs over the limit.
        // With advances of 10 and a limit of 55, "ab cd ef" breaks at the e (60 + 10 > 55) into
        // widths 50 and 20.
        if (maxWidth > 0.f && c != U' ' && hasSpace && width + advance > maxWidth) {
            lines.push_back({begin, lastSpace, Measure(begin, lastSpace)});
            begin = lastSpace + 1;
            hasSpace = false;
            // Measured again from the new start; the break space belongs to neither line.
            width = Measure(begin, i) + Advance(i, begin);
            continue;
        }
        if (c == U' ') {
            lastSpace = i;
            hasSpace = true;
        }
        width += advance;
    }
    // Runs even for empty text, so there is at least one line.
    lines.push_back({begin, _text.size(), width});
    return lines;
}

void TextLayout::Place(const Line& line, float left, float baseline, TextBlock& block) const {
    float pen = left;
    for (size_t i = line.begin; i < line.end; ++i) {
        const StyledChar& c = _text[i];
        const Glyph& glyph = _font.Find(c.codepoint);
        const float kerning = i > line.begin ? _font.Kerning(_text[i - 1].codepoint, c.codepoint) * _scale : 0.f;
        pen += kerning;
        const glm::vec2 origin(pen, baseline);
        GlyphQuad quad{origin + glyph.min * _scale, origin + glyph.max * _scale, glyph.uvMin, glyph.uvMax, c.color};
        // Glyphs without width, such as a blank, draw nothing but still move the pen.
        if (glyph.max.x > glyph.min.x) {
            block.quads.push_back(quad);
            if (c.bold) {
                const glm::vec2 stroke(BOLD_OFFSET * _pixelSize, 0.f);
                quad.min += stroke;
                quad.max += stroke;
                block.quads.push_back(quad);
            }
        }
        // Advance includes the kerning already added above, so it is taken off here.
        pen += Advance(i, line.begin) - kerning;
    }
}

TextBlock TextLayout::Layout(const std::vector<StyledChar>& text, const IGlyphMetrics& font, float pixelSize,
                             float maxWidth) {
    const TextLayout layout(text, font, pixelSize);
    const std::vector<Line> lines = layout.BreakLines(maxWidth);
    const float scale = layout._scale;
    const float lineHeight = (font.Ascent() - font.Descent() + font.LineGap()) * scale;
    TextBlock block;
    block.lines = int(lines.size());
    for (const Line& line : lines) {
        block.size.x = std::max(block.size.x, line.width);
    }
    // The gap counts only between lines: ascent 12, descent -4 and gap 2 give a line height of 18,
    // and three lines take 54 - 2 = 52.
    block.size.y = float(lines.size()) * lineHeight - font.LineGap() * scale;
    for (size_t k = 0; k < lines.size(); ++k) {
        const float left = (block.size.x - lines[k].width) * 0.5f;
        layout.Place(lines[k], left, font.Ascent() * scale + float(k) * lineHeight, block);
    }
    return block;
}

} // namespace Engine
