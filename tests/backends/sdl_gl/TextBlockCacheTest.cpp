/*
 * Checks that the cache keeps a label's layout under its key, redoes it when text, size or width
 * changes, and drops it when a sweep finds it unused. The addresses of a and b serve as the keys
 * of two labels. One font is loaded for the whole suite and released after it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backends/sdl_gl/TextBlockCache.h"

namespace {

using Backends::SdlGl::FontAtlas;
using Backends::SdlGl::TextBlock;
using Backends::SdlGl::TextBlockCache;

class TextBlockCacheTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        font = FontAtlas::Load(FontAtlas::DEFAULT_FONT, error);
        ASSERT_TRUE(font) << error;
    }
    static void TearDownTestSuite() { font.reset(); }

    const TextBlock& Get(const void* key, const std::string& text, float size = 40.f, float width = 0.f) {
        return cache.Get(key, text, Engine::Color::White(), size, width, *font);
    }

    static std::unique_ptr<FontAtlas> font;
    TextBlockCache cache;
    int a = 0;
    int b = 0;
};

std::unique_ptr<FontAtlas> TextBlockCacheTest::font;

TEST_F(TextBlockCacheTest, KeepsALayoutWhileItsInputsStayAndRedoesItWhenOneChanges) {
    const TextBlock* first = &Get(&a, "PLAY");
    // Copied, because a later Get with the same key may replace the block that first points to.
    const float width = first->size.x;
    EXPECT_EQ(&Get(&a, "PLAY"), first);
    EXPECT_EQ(first->quads.size(), 4u);

    EXPECT_GT(Get(&a, "PLAY", 80.f).size.x, width * 1.5f) << "a new size is laid out again";
    EXPECT_EQ(Get(&a, "PLAY AGAIN", 40.f).quads.size(), 9u) << "so is new text";
    EXPECT_EQ(Get(&a, "PLAY AGAIN", 40.f, 120.f).lines, 2) << "and a narrower rect";
}

TEST_F(TextBlockCacheTest, SweepDropsLabelsNotDrawnSinceTheLastSweep) {
    Get(&a, "A");
    Get(&b, "B");
    cache.Sweep();
    Get(&a, "A");
    // The first sweep kept both labels; only a was asked for since, so this one drops b.
    cache.Sweep();

    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(Get(&b, "BB").quads.size(), 2u);
}

} // namespace
