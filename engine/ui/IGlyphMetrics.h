// What text layout asks of a font: its glyphs, the kerning between neighbours and its vertical
// metrics, all in pixels at the size the font was measured at. A backend's rasterised font
// supplies them, so laying text out needs no font library.
#pragma once

#include "engine/ui/Glyph.h"

namespace Engine {

class IGlyphMetrics {
public:
    virtual ~IGlyphMetrics() = default;

    /// The pixel height every other figure is given at; layout scales them to a label's size.
    virtual float MeasuredSize() const = 0;
    /// The glyph of `codepoint`, or the font's stand-in for characters it does not have.
    virtual const Glyph& Find(char32_t codepoint) const = 0;
    /// Extra pen movement between two neighbours (negative brings them closer).
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    virtual float Ascent() const = 0;
    virtual float Descent() const = 0; // negative: below the baseline
    virtual float LineGap() const = 0;
};

} // namespace Engine
