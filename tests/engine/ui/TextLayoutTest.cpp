/*
 * Lays out short marked-up strings with a fixed-pitch font and checks the resulting quads, line
 * count and block size against figures worked out by hand. Each string passes through
 * RichText::Parse first, so tags reach the layout as per-character colour and boldness. Positions
 * are in pixels with y growing downwards from the top of the block, and spaces and newlines move
 * the text on without adding a quad.
 */
#include <gtest/gtest.h>

#include "engine/ui/IGlyphMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include "tests/support/FixedPitchFont.h"

namespace {

using Engine::Glyph;
using Engine::RichText;
using Engine::TextBlock;
using Engine::TextLayout;
using Testing::FixedPitchFont;

// Laid out at 20 pixels, twice the measured size: 12 pixels a glyph, lines 22 apart.
constexpr float SIZE = 20.f;
constexpr float PEN = 12.f;
constexpr float BASELINE = 16.f;
constexpr float LINE = 22.f;

TextBlock Lay(const char* text, float maxWidth = 0.f) {
    static const FixedPitchFont font;
    return TextLayout::Layout(RichText::Parse(text, Engine::Color::White()), font, SIZE, maxWidth);
}

TEST(TextLayoutTest, GlyphsRunLeftToRightOnOneBaselineAtTheLabelsSize) {
    const TextBlock block = Lay("Hello");
    ASSERT_EQ(block.quads.size(), 5u);
    EXPECT_EQ(block.lines, 1);
    for (size_t i = 0; i < block.quads.size(); ++i) {
        SCOPED_TRACE(i);
        // A glyph's quad starts 1 pixel after its pen position and is 10 wide, so the third one
        // spans 25 to 35.
        EXPECT_FLOAT_EQ(block.quads[i].min.x, float(i) * PEN + 1.f);
        EXPECT_FLOAT_EQ(block.quads[i].max.x, float(i) * PEN + 11.f);
        EXPECT_FLOAT_EQ(block.quads[i].min.y, BASELINE - 14.f);
        EXPECT_FLOAT_EQ(block.quads[i].max.y, BASELINE);
    }
    EXPECT_FLOAT_EQ(block.quads[0].uvMin.x, float(U'H') / 256.f);
    EXPECT_EQ(block.size, glm::vec2(5.f * PEN, 20.f)); // ascent to descent, no gap after the last line
}

TEST(TextLayoutTest, SpacesTakeRoomAndKerningMovesNeighbours) {
    const TextBlock spaced = Lay("a b");
    ASSERT_EQ(spaced.quads.size(), 2u);
    EXPECT_FLOAT_EQ(spaced.size.x, 3.f * PEN);
    EXPECT_FLOAT_EQ(spaced.quads[1].min.x, 2.f * PEN + 1.f);
    const TextBlock kerned = Lay("AV");
    ASSERT_EQ(kerned.quads.size(), 2u);
    // The pair is set 2 pixels closer, so the width is 24 - 2 = 22 and the V starts at 11 instead
    // of 13.
    EXPECT_FLOAT_EQ(kerned.size.x, 2.f * PEN - 2.f);
    EXPECT_FLOAT_EQ(kerned.quads[1].min.x, PEN - 2.f + 1.f);
}

TEST(TextLayoutTest, LinesBreakAtNewlinesAndAtTheLastSpaceThatFits) {
    const struct {
        const char* text;
        float maxWidth;
        int lines;
        float width;
    } cases[] = {
        {"aaa bbb", 0.f, 1, 7.f * PEN},
        {"aaa bbb", 5.f * PEN, 2, 3.f * PEN},
        {"aa bb cc", 5.f * PEN, 2, 5.f * PEN}, // "aa bb" fits, "cc" goes below
        {"a\nb", 0.f, 2, PEN},
        {"aaaaaaaa", PEN, 1, 8.f * PEN}, // a word wider than the room is not cut
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextBlock block = Lay(c.text, c.maxWidth);
        EXPECT_EQ(block.lines, c.lines);
        // The space at a break counts for neither line: "aaa bbb" in 60 pixels gives two lines of
        // 36. A line of exactly the limit still fits, as "aa bb" does with 5 * 12 = 60.
        EXPECT_FLOAT_EQ(block.size.x, c.width);
        EXPECT_FLOAT_EQ(block.size.y, float(c.lines) * LINE - 2.f);
    }
    const TextBlock wrapped = Lay("aaa bbb", 5.f * PEN);
    ASSERT_EQ(wrapped.quads.size(), 6u);
    // Quad 3 is the first b, as the space has no quad; both lines are equally wide, so centring
    // shifts neither.
    EXPECT_FLOAT_EQ(wrapped.quads[3].max.y, BASELINE + LINE);
    EXPECT_FLOAT_EQ(wrapped.quads[3].min.x, 1.f);
}

TEST(TextLayoutTest, ShorterLinesAreCentred) {
    const TextBlock block = Lay("a\naaaa");
    ASSERT_EQ(block.quads.size(), 5u);
    // The spare room is split in two: (48 - 12) / 2 = 18 pixels, which is 1.5 pens.
    EXPECT_FLOAT_EQ(block.quads[0].min.x, 1.5f * PEN + 1.f);
    EXPECT_FLOAT_EQ(block.quads[1].min.x, 1.f);
}

TEST(TextLayoutTest, BoldRepeatsEachGlyphAndWidensTheLine) {
    const TextBlock plain = Lay("ab");
    const TextBlock bold = Lay("<b>ab</b>");
    const float stroke = TextLayout::BOLD_OFFSET * SIZE;
    // Quads come in pairs, so 0 and 1 are both the a, and 2 is the first copy of the b.
    ASSERT_EQ(bold.quads.size(), 2 * plain.quads.size());
    EXPECT_FLOAT_EQ(bold.size.x - plain.size.x, 2.f * stroke);
    EXPECT_FLOAT_EQ(bold.quads[1].min.x - bold.quads[0].min.x, stroke);
    EXPECT_FLOAT_EQ(bold.quads[2].min.x, PEN + stroke + 1.f);
}

TEST(TextLayoutTest, ColourTagsReachTheQuads) {
    const TextBlock block = Lay("<color=#00ff00>g</color>w");
    ASSERT_EQ(block.quads.size(), 2u);
    EXPECT_EQ(block.quads[0].color, Engine::Color(0.f, 1.f, 0.f));
    EXPECT_EQ(block.quads[1].color, Engine::Color::White());
}

} // namespace
