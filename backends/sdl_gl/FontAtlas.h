// One TrueType font rasterised once into a single-channel atlas (printable ASCII and Latin-1)
// at a fixed pixel size, with each glyph's place in the atlas and its metrics. Labels of any
// size scale these glyphs; the GPU texture is made from Bitmap() by the label pass.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <stb/stb_truetype.h>

namespace Backends::SdlGl {

class FontAtlas {
public:
    /// DejaVu Sans Bold, the font of every label.
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr float BAKE_SIZE = 64.f; // pixel height the glyphs are rasterised at
    static constexpr int ATLAS_SIZE = 1024;  // width and height of the atlas in pixels

    struct Glyph {
        float advance = 0.f; // pen movement, in baked pixels
        glm::vec2 min{0.f};  // quad corners relative to the pen on the baseline, y down
        glm::vec2 max{0.f};
        glm::vec2 uvMin{0.f}; // atlas coordinates, 0..1
        glm::vec2 uvMax{0.f};
    };

    /// Null, with `error` set, when the file cannot be read or is not a font.
    static std::unique_ptr<FontAtlas> Load(const std::string& path, std::string& error);

    /// The glyph of `codepoint`, or of '?' when the atlas has none.
    const Glyph& Find(char32_t codepoint) const;
    /// Extra pen movement between two neighbours, in baked pixels.
    float Kerning(char32_t left, char32_t right) const;
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; } // negative: below the baseline
    float LineGap() const { return _lineGap; }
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
    std::vector<Glyph> _glyphs;
    std::vector<unsigned char> _bitmap;
};

} // namespace Backends::SdlGl
