#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "backends/sdl_gl/TextLayout.h"

namespace {

using Backends::SdlGl::FontAtlas;
using Backends::SdlGl::RichText;
using Backends::SdlGl::TextBlock;
using Backends::SdlGl::TextLayout;

constexpr float SIZE = 32.f;

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        font = FontAtlas::Load(FontAtlas::DEFAULT_FONT, error).release();
        ASSERT_NE(font, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }

    static TextBlock Lay(const char* text, float maxWidth = 0.f) {
        return TextLayout::Layout(RichText::Parse(text, Engine::Color::White()), *font, SIZE, maxWidth);
    }

    static FontAtlas* font;
};

FontAtlas* TextLayoutTest::font = nullptr;

TEST_F(TextLayoutTest, TheAtlasHoldsTheGlyphsAndFallsBackToAQuestionMark) {
    EXPECT_GT(font->Find(U'W').advance, font->Find(U'i').advance);
    EXPECT_GT(font->Find(U'\u00e9').advance, 0.f);
    const auto& missing = font->Find(U'\u4e2d');
    const auto& question = font->Find(U'?');
    EXPECT_EQ(missing.uvMin, question.uvMin);
    EXPECT_GT(font->Ascent(), 0.f);
    EXPECT_LT(font->Descent(), 0.f);
    const auto& bitmap = font->Bitmap();
    EXPECT_TRUE(std::any_of(bitmap.begin(), bitmap.end(), [](unsigned char v) { return v > 200; }));
}

TEST_F(TextLayoutTest, GlyphsRunLeftToRightOnOneBaseline) {
    const TextBlock block = Lay("Hello");
    ASSERT_EQ(block.quads.size(), 5u);
    EXPECT_EQ(block.lines, 1);
    for (size_t i = 1; i < block.quads.size(); ++i) {
        EXPECT_GT(block.quads[i].min.x, block.quads[i - 1].min.x);
    }
    // 'H' and 'l' both sit on the baseline.
    EXPECT_NEAR(block.quads[0].max.y, block.quads[2].max.y, 1.f);
    EXPECT_GT(block.size.x, 2.f * SIZE);
    EXPECT_NEAR(block.size.y, (font->Ascent() - font->Descent()) * SIZE / FontAtlas::BAKE_SIZE, 0.01f);
    // A space takes room but draws nothing.
    EXPECT_EQ(Lay("a b").quads.size(), 2u);
    EXPECT_GT(Lay("a b").size.x, Lay("ab").size.x);
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndAtTheLastSpaceThatFits) {
    const TextBlock one = Lay("aaa bbb");
    EXPECT_EQ(one.lines, 1);
    const TextBlock wrapped = Lay("aaa bbb", one.size.x * 0.7f);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_EQ(wrapped.quads.size(), 6u);
    EXPECT_LT(wrapped.size.x, one.size.x * 0.7f);
    EXPECT_GT(wrapped.quads[3].min.y, wrapped.quads[2].max.y - 1.f); // "bbb" is below "aaa"
    EXPECT_EQ(Lay("a\nb").lines, 2);
    // A single word wider than the room is not cut.
    EXPECT_EQ(Lay("aaaaaaaa", SIZE).lines, 1);
}

TEST_F(TextLayoutTest, ShorterLinesAreCentred) {
    const TextBlock block = Lay("i\nWWWW");
    ASSERT_EQ(block.quads.size(), 5u);
    const float lineCentre = (block.quads[0].min.x + block.quads[0].max.x) * 0.5f;
    EXPECT_NEAR(lineCentre, block.size.x * 0.5f, SIZE * 0.2f);
    EXPECT_NEAR(block.quads[1].min.x, 0.f, SIZE * 0.2f);
}

TEST_F(TextLayoutTest, BoldRepeatsEachGlyphAndWidensTheLine) {
    const TextBlock plain = Lay("ab");
    const TextBlock bold = Lay("<b>ab</b>");
    EXPECT_EQ(bold.quads.size(), 2 * plain.quads.size());
    EXPECT_NEAR(bold.size.x - plain.size.x, 2.f * TextLayout::BOLD_OFFSET * SIZE, 0.01f);
    EXPECT_NEAR(bold.quads[1].min.x - bold.quads[0].min.x, TextLayout::BOLD_OFFSET * SIZE, 0.01f);
}

TEST_F(TextLayoutTest, ColourTagsReachTheQuads) {
    const TextBlock block = Lay("<color=#00ff00>g</color>w");
    ASSERT_EQ(block.quads.size(), 2u);
    EXPECT_EQ(block.quads[0].color, Engine::Color(0.f, 1.f, 0.f));
    EXPECT_EQ(block.quads[1].color, Engine::Color::White());
}

} // namespace
