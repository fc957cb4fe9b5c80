/*
 * Reads a font file and rasterises its glyphs, range by range, into one bitmap, with a glyph
 * record for each codepoint in the same order. Slot turns a codepoint into an index by that order,
 * so RANGES, the packed characters and `_glyphs` have to stay in step. The file's bytes are kept
 * because `_info` points into them and Kerning still reads the font after baking.
 */
#include "backends/sdl_gl/FontAtlas.h"

#include <fstream>
#include <iterator>

namespace Backends::SdlGl {

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the font " + path;
        return nullptr;
    }
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    atlas->_file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!stbtt_InitFont(&atlas->_info, atlas->_file.data(), stbtt_GetFontOffsetForIndex(atlas->_file.data(), 0))) {
        error = path + " is not a TrueType font";
        return nullptr;
    }
    if (!atlas->Bake(error)) {
        return nullptr;
    }
    return atlas;
}

bool FontAtlas::Bake(std::string& error) {
    _scale = stbtt_ScaleForPixelHeight(&_info, BAKE_SIZE);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&_info, &ascent, &descent, &lineGap);
    _ascent = float(ascent) * _scale;
    _descent = float(descent) * _scale;
    _lineGap = float(lineGap) * _scale;

    _bitmap.assign(size_t(ATLAS_SIZE) * ATLAS_SIZE, 0);
    std::vector<stbtt_packedchar> packed;
    // Sized in full before the next loop takes pointers into it; growing it afterwards would leave
    // them dangling.
    for (const Range& range : RANGES) {
        packed.resize(packed.size() + size_t(range.count));
    }
    std::vector<stbtt_pack_range> ranges;
    size_t first = 0;
    for (const Range& range : RANGES) {
        // The null stands in place of a codepoint list: without one, the range runs on
        // consecutively from its first codepoint.
        ranges.push_back({BAKE_SIZE, int(range.first), nullptr, range.count, packed.data() + first, 0, 0});
        first += size_t(range.count);
    }
    stbtt_pack_context context;
    constexpr int PADDING = 2; // keeps neighbours apart when the atlas is filtered
    if (!stbtt_PackBegin(&context, _bitmap.data(), ATLAS_SIZE, ATLAS_SIZE, 0, PADDING, nullptr)) {
        error = "cannot start packing the font atlas";
        return false;
    }
    const int done = stbtt_PackFontRanges(&context, _file.data(), 0, ranges.data(), int(ranges.size()));
    stbtt_PackEnd(&context);
    if (!done) {
        error = "the font's glyphs do not fit the atlas";
        return false;
    }
    const float texel = 1.f / float(ATLAS_SIZE);
    for (const stbtt_packedchar& c : packed) {
        Engine::Glyph glyph;
        glyph.advance = c.xadvance;
        glyph.min = {c.xoff, c.yoff};
        glyph.max = {c.xoff2, c.yoff2};
        glyph.uvMin = glm::vec2(c.x0, c.y0) * texel;
        glyph.uvMax = glm::vec2(c.x1, c.y1) * texel;
        _glyphs.push_back(glyph);
    }
    return true;
}

// 'A' (65) gives 0 + 65 - 32 = 33. Codepoint 233 lies in the second range and gives 95 + 233 - 160
// = 168, while 127 falls between the two and gives -1.
int FontAtlas::Slot(char32_t codepoint) {
    int base = 0;
    for (const Range& range : RANGES) {
        if (codepoint >= range.first && codepoint < range.first + char32_t(range.count)) {
            return base + int(codepoint - range.first);
        }
        base += range.count;
    }
    return -1;
}

const Engine::Glyph& FontAtlas::Find(char32_t codepoint) const {
    const int slot = Slot(codepoint);
    // '?' (63) lies in the first range at slot 31, so the fallback is a valid index once the atlas
    // is baked.
    return _glyphs[size_t(slot >= 0 ? slot : Slot(U'?'))];
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
    return float(stbtt_GetCodepointKernAdvance(&_info, int(left), int(right))) * _scale;
}

} // namespace Backends::SdlGl
