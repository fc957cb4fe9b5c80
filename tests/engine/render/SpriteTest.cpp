/*
 * Builds sprites from raw RGBA bytes and from a PNG written on the spot, then reads single pixels
 * back. Bad input is expected to give an empty result, not a broken sprite. The PNG half depends
 * on a build switch.
 */
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>
#if QUILLMOOR_PNG_SPRITES
#include <stb/stb_image_write.h>
#endif

#include "engine/render/Sprite.h"

#include "tests/support/TempDirectory.h"

namespace {

using Engine::Color;
using Engine::Sprite;

TEST(SpriteTest, FromPixelsKeepsRowsFromTheTop) {
    // 2 x 2: red, green on the top row; blue, half-transparent white below.
    auto sprite =
        Sprite::FromPixels("quad", 2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->PixelAt(1, 0), Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(sprite->PixelAt(0, 1), Color(0.f, 0.f, 1.f, 1.f));
    EXPECT_NEAR(sprite->PixelAt(1, 1).a, 128.f / 255.f, 1e-6f);
    // Column 2 is one past the right edge; the answer is clear, not the first pixel of the next
    // row.
    EXPECT_EQ(sprite->PixelAt(2, 0), Color::Clear());
}

TEST(SpriteTest, RefusesPixelsOfTheWrongSize) {
    // 2 x 2 pixels of four bytes need 16; 15 is one short. The zero width below is refused even
    // though its empty data fits.
    EXPECT_FALSE(Sprite::FromPixels("short", 2, 2, std::vector<std::uint8_t>(15)));
    EXPECT_FALSE(Sprite::FromPixels("empty", 0, 2, {}));
}

TEST(SpriteTest, LoadsAPngAndRefusesWhatIsNotOne) {
#if !QUILLMOOR_PNG_SPRITES
    GTEST_SKIP() << "built without a PNG decoder";
#else
    Testing::TempDirectory dir;
    const std::string path = (dir.Path() / "dot.png").string();
    const std::uint8_t rgb[3 * 2] = {10, 20, 30, 40, 50, 60};
    // The last argument is the row stride: 2 pixels x 3 bytes.
    ASSERT_TRUE(stbi_write_png(path.c_str(), 2, 1, 3, rgb, 6));

    auto sprite = Sprite::LoadPng(path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Width(), 2);
    EXPECT_EQ(sprite->Height(), 1);
    // The file has no alpha channel, so alpha reads as 1.
    EXPECT_EQ(sprite->PixelAt(1, 0), Color(40.f / 255.f, 50.f / 255.f, 60.f / 255.f, 1.f));
    EXPECT_FALSE(Sprite::LoadPng((dir.Path() / "missing.png").string()));
#endif
}

} // namespace
