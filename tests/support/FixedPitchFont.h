// A font for layout tests with exact, easy figures: measured at 10 pixels, every glyph is 6 wide
// and 7 tall on the baseline, a space draws nothing, "AV" kerns one pixel closer, and each
// glyph's atlas picture starts at its code point / 256 so a quad shows which glyph it is.
#pragma once

#include <map>

#include "engine/ui/IGlyphMetrics.h"

namespace Testing {

class FixedPitchFont final : public Engine::IGlyphMetrics {
public:
    static constexpr float ADVANCE = 6.f;
    static constexpr float ASCENT = 8.f;
    static constexpr float DESCENT = -2.f;
    static constexpr float LINE_GAP = 1.f;

    float MeasuredSize() const override { return 10.f; }
    const Engine::Glyph& Find(char32_t codepoint) const override {
        auto [it, added] = _glyphs.try_emplace(codepoint);
        if (added) {
            it->second.advance = ADVANCE;
            it->second.uvMin = {float(codepoint) / 256.f, 0.f};
            if (codepoint != U' ') {
                it->second.min = {0.5f, -7.f};
                it->second.max = {5.5f, 0.f};
            }
        }
        return it->second;
    }
    float Kerning(char32_t left, char32_t right) const override { return left == U'A' && right == U'V' ? -1.f : 0.f; }
    float Ascent() const override { return ASCENT; }
    float Descent() const override { return DESCENT; }
    float LineGap() const override { return LINE_GAP; }

private:
    mutable std::map<char32_t, Engine::Glyph> _glyphs;
};

} // namespace Testing
