/*
 * Checks when the cache hands back a stored layout and when it lays text out anew, with the
 * address of a member int serving as each label's key.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/TextBlockCache.h"

#include "tests/support/FixedPitchFont.h"

namespace {

using Engine::TextBlock;
using Engine::TextBlockCache;

class TextBlockCacheTest : public ::testing::Test {
protected:
    const TextBlock& Get(const void* key, const std::string& text, float size = 40.f, float width = 0.f) {
        return cache.Get(key, text, Engine::Color::White(), size, width, font);
    }

    Testing::FixedPitchFont font;
    TextBlockCache cache;
    int a = 0;
    int b = 0;
};

TEST_F(TextBlockCacheTest, KeepsALayoutWhileItsInputsStayAndRedoesItWhenOneChanges) {
    // Kept as an address, since an equal address on the next call shows that the same stored block
    // came back.
    const TextBlock* first = &Get(&a, "PLAY");
    const float width = first->size.x;
    EXPECT_EQ(&Get(&a, "PLAY"), first);
    EXPECT_EQ(first->quads.size(), 4u);

    EXPECT_GT(Get(&a, "PLAY", 80.f).size.x, width * 1.5f) << "a new size is laid out again";
    // Ten characters give nine quads because the space draws none.
    EXPECT_EQ(Get(&a, "PLAY AGAIN", 40.f).quads.size(), 9u) << "so is new text";
    EXPECT_EQ(Get(&a, "PLAY AGAIN", 40.f, 120.f).lines, 2) << "and a narrower rect";
}

TEST_F(TextBlockCacheTest, SweepDropsLabelsNotDrawnSinceTheLastSweep) {
    Get(&a, "A");
    Get(&b, "B");
    cache.Sweep();
    // Only a is asked for between the two sweeps, so the second one drops b.
    Get(&a, "A");
    cache.Sweep();

    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(Get(&b, "BB").quads.size(), 2u);
}

} // namespace
