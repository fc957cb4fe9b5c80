/*
 * Checks the default font's atlas directly, through glyph lookups, metrics and bitmap, and then
 * through TextLayout, which takes its measurements from the font. Both tests only read one atlas,
 * loaded once for the suite.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include "backends/sdl_gl/FontAtlas.h"

namespace {

using Backends::SdlGl::FontAtlas;

class FontAtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // Released into a plain static pointer, which TearDownTestSuite must delete.
        font = FontAtlas::Load(FontAtlas::DEFAULT_FONT, error).release();
        ASSERT_NE(font, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }

    static FontAtlas* font;
};

FontAtlas* FontAtlasTest::font = nullptr;

TEST_F(FontAtlasTest, TheAtlasHoldsTheGlyphsAndFallsBackToAQuestionMark) {
    EXPECT_GT(font->Find(U'W').advance, font->Find(U'i').advance);
    EXPECT_GT(font->Find(U'\u00e9').advance, 0.f);
    const auto& missing = font->Find(U'\u4e2d');
    const auto& question = font->Find(U'?');
    // The same corner in the atlas means the missing character is drawn as the question mark.
    EXPECT_EQ(missing.uvMin, question.uvMin);
    EXPECT_GT(font->Ascent(), 0.f);
    EXPECT_LT(font->Descent(), 0.f);
    const auto& bitmap = font->Bitmap();
    EXPECT_TRUE(std::any_of(bitmap.begin(), bitmap.end(), [](unsigned char v) { return v > 200; }));
}

TEST_F(FontAtlasTest, ItsMetricsDriveTheLayoutAtAnySize) {
    constexpr float SIZE = 32.f;
    const auto block =
        Engine::TextLayout::Layout(Engine::RichText::Parse("Hello", Engine::Color::White()), *font, SIZE, 0.f);
    // Must stop the test on failure, as quads 0 and 2 are read below.
    ASSERT_EQ(block.quads.size(), 5u);
    EXPECT_GT(block.size.x, 2.f * SIZE);
    // Ascent and descent are in pixels at BAKE_SIZE, and descent is negative, so subtracting it
    // adds the part below the baseline.
    EXPECT_NEAR(block.size.y, (font->Ascent() - font->Descent()) * SIZE / FontAtlas::BAKE_SIZE, 0.01f);
    // 'H' and 'l' both sit on the baseline.
    EXPECT_NEAR(block.quads[0].max.y, block.quads[2].max.y, 1.f);
}

} // namespace
