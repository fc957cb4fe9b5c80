/*
 * Builds materials by shader name, colour and properties, converts each with SurfaceStyle::From
 * and checks the resulting drawing flags and colours. A style is a snapshot: after changing a
 * material the tests call From again to see the effect.
 */
#include <gtest/gtest.h>

#include "engine/render/SurfaceStyle.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::SurfaceStyle;

Material Make(const char* shader, Color color) {
    Material material(shader);
    material.SetMainColor(color);
    return material;
}

// An unknown shader name is drawn like Standard. Either the Transparent shader or an alpha below 1
// makes a surface transparent, so Standard at 0.5 is transparent and Transparent at 1 is too.
// Alpha 0 makes it invisible.
TEST(SurfaceStyleTest, ShaderNamesAndColoursDecideHowASurfaceIsDrawn) {
    const struct {
        const char* shader;
        Color color;
        bool lit;
        bool transparent;
        bool visible;
    } cases[] = {
        {"Standard", {1.f, 0.f, 0.f, 1.f}, true, false, true},
        {"SomethingElse", {1.f, 0.f, 0.f, 1.f}, true, false, true},
        {"Unlit", {1.f, 1.f, 0.f, 1.f}, false, false, true},
        {"Transparent", {1.f, 1.f, 1.f, 1.f}, true, true, true},
        {"Transparent", {1.f, 1.f, 1.f, 0.25f}, true, true, true},
        {"Standard", {1.f, 1.f, 1.f, 0.5f}, true, true, true},
        {"Transparent", {1.f, 1.f, 1.f, 0.f}, true, true, false},
        {"Path", {0.f, 1.f, 0.f, 1.f}, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shader) + " alpha " + std::to_string(c.color.a));
        const SurfaceStyle style = SurfaceStyle::From(Make(c.shader, c.color));
        EXPECT_EQ(style.color, c.color);
        EXPECT_EQ(style.lit, c.lit);
        EXPECT_EQ(style.transparent, c.transparent);
        EXPECT_EQ(style.visible, c.visible);
        // Holds for the Path shader as well: the name alone does not switch the pattern on, the
        // PATH_PATTERN property does.
        EXPECT_FALSE(style.pathPattern);
    }
}

TEST(SurfaceStyleTest, PathPatternAndItsSettings) {
    Material path = Make("Path", {0.2f, 0.6f, 0.2f});
    path.SetFloat(SurfaceStyle::PATH_PATTERN, 1.f);
    SurfaceStyle style = SurfaceStyle::From(path);
    EXPECT_TRUE(style.pathPattern);
    EXPECT_EQ(style.pathStripes, SurfaceStyle::DEFAULT_PATH_STRIPES);
    // With no stripe colour set, the stripes are the main colour lightened towards white, so they
    // follow the material's own colour.
    EXPECT_EQ(style.pathStripeColor,
              Color::Lerp(path.GetMainColor(), Color::White(), SurfaceStyle::DEFAULT_STRIPE_LIGHTEN));

    path.SetFloat(SurfaceStyle::PATH_STRIPES, 6.f);
    path.SetColor(SurfaceStyle::PATH_STRIPE_COLOR, Color::Black());
    style = SurfaceStyle::From(path);
    EXPECT_EQ(style.pathStripes, 6.f);
    EXPECT_EQ(style.pathStripeColor, Color::Black());

    // Zero turns the pattern off although the stripe count and colour are still set.
    path.SetFloat(SurfaceStyle::PATH_PATTERN, 0.f);
    EXPECT_FALSE(SurfaceStyle::From(path).pathPattern);
}

TEST(SurfaceStyleTest, MissingColoursFallBackToWhiteAndNoEmission) {
    // Made directly, not through Make, because Make would set a main colour and hide the fallback.
    Material bare("Standard");
    SurfaceStyle style = SurfaceStyle::From(bare);
    EXPECT_EQ(style.color, Color::White());
    EXPECT_EQ(style.emission, Color::Clear());
    bare.SetColor(SurfaceStyle::EMISSION_COLOR, {0.5f, 0.f, 0.f});
    EXPECT_EQ(SurfaceStyle::From(bare).emission, Color(0.5f, 0.f, 0.f));
}

} // namespace
