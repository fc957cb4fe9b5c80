// One TrueType font rasterised once into a single-channel atlas (printable ASCII and Latin-1)
// at a fixed pixel size, with each glyph's place in the atlas and its metrics, which it hands to
// text layout. Labels of any size scale these glyphs; the label pass makes the GPU texture from
// Bitmap().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <stb/stb_truetype.h>

#include "engine/render/FontLocator.h"
#include "engine/ui/IGlyphMetrics.h"

namespace Backends::SdlGl {

class FontAtlas final : public Engine::IGlyphMetrics {
public:
    /// DejaVu Sans Bold, the font of every label.
    static constexpr const char* DEFAULT_FONT = Engine::FontLocator::FIRST_CHOICE;
    static constexpr float BAKE_SIZE = 64.f; // pixel height the glyphs are rasterised at
    static constexpr int ATLAS_SIZE = 1024;  // width and height of the atlas in pixels

    /// Null, with `error` set, when the file cannot be read or is not a font.
    static std::unique_ptr<FontAtlas> Load(const std::string& path, std::string& error);

    float MeasuredSize() const override { return BAKE_SIZE; }
    /// The glyph of `codepoint`, or of '?' when the atlas has none.
    const Engine::Glyph& Find(char32_t codepoint) const override;
    /// Extra pen movement between two neighbours, in baked pixels.
    float Kerning(char32_t left, char32_t right) const override;
    float Ascent() const override { return _ascent; }
    float Descent() const override { return _descent; } // negative: below the baseline
    float LineGap() const override { return _lineGap; }
    const std::vector<unsigned char>& Bitmap() const { return _bitmap; }

private:
    struct Range {
        char32_t first;
        int count;
    };
    static constexpr Range RANGES[] = {{32, 95}, {160, 96}};

    FontAtlas() = default;
    bool Bake(std::string& error);
    static int Slot(char32_t codepoint);

    std::vector<unsigned char> _file;
    stbtt_fontinfo _info{};
    float _scale = 1.f;
    float _ascent = 0.f;
    float _descent = 0.f;
    float _lineGap = 0.f;
    std::vector<Engine::Glyph> _glyphs;
    std::vector<unsigned char> _bitmap;
};

} // namespace Backends::SdlGl
