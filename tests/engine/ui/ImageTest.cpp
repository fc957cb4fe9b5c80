/*
 * Checks two properties of Image: which points count as hits when the image is partly filled, and
 * when it reports a corner radius. The fill cases are a table, each run on a fresh 100 x 100 image
 * at the origin, so the points can be read directly as percentages of its width and height.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UniformRadiusModifier.h"

#include "tests/support/EngineHost.h"
#include "tests/support/UiCanvas.h"

namespace {

using Engine::Image;

struct FillCase {
    Image::Type type;
    Image::FillMethod method;
    float amount;
    glm::vec2 point; // inside the 100 x 100 image at the origin
    bool hit;
};

class ImageFillTest : public ::testing::TestWithParam<FillCase> {
protected:
    Testing::EngineHost host;
    Testing::UiCanvas canvas;
};

// Asks the image directly, with no pointer events or frame steps in between.
TEST_P(ImageFillTest, TakesHitsOnlyOnItsShownPart) {
    const FillCase& c = GetParam();
    Image* image = canvas.AddImage("Bar", Engine::Rect{0.f, 0.f, 100.f, 100.f});
    image->SetType(c.type);
    image->SetFillMethod(c.method);
    image->SetFillAmount(c.amount);

    EXPECT_EQ(image->ContainsScreenPoint(c.point), c.hit);
}

// A horizontal fill grows from the left and a vertical one from y 0, so 0.4 shows 0 to 40. The
// other coordinate of each 0.4 filled point is chosen to give the opposite answer if the axes were
// mixed up: (30, 90) is a hit across but would miss upward. An amount of 3 acts as 1, so x 99
// hits; -1 acts as 0, so even x 1 misses.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(FillCase{Image::Type::Filled, Image::FillMethod::Horizontal, 0.4f, {30, 90}, true},
                      FillCase{Image::Type::Filled, Image::FillMethod::Horizontal, 0.4f, {50, 10}, false},
                      FillCase{Image::Type::Filled, Image::FillMethod::Vertical, 0.4f, {90, 30}, true},
                      FillCase{Image::Type::Filled, Image::FillMethod::Vertical, 0.4f, {10, 50}, false},
                      // A simple image ignores the fill amount.
                      FillCase{Image::Type::Simple, Image::FillMethod::Horizontal, 0.4f, {90, 90}, true},
                      // Amounts are clamped to 0..1.
                      FillCase{Image::Type::Filled, Image::FillMethod::Horizontal, 3.f, {99, 50}, true},
                      FillCase{Image::Type::Filled, Image::FillMethod::Horizontal, -1.f, {1, 50}, false}));

TEST(ImageCornerTest, TheRadiusComesFromTheModifierOnARoundedImageOnly) {
    Testing::EngineHost host;
    Testing::UiCanvas canvas;
    Image* image = canvas.AddImage("Plate", Engine::Rect{0.f, 0.f, 100.f, 100.f});
    image->SetRounded(true);
    EXPECT_EQ(image->GetCornerRadius(), 0.f) << "no modifier: square";

    image->GetSceneObject().AddComponent<Engine::UniformRadiusModifier>()->SetRadius(30.f);
    EXPECT_EQ(image->GetCornerRadius(), 30.f);
    // The modifier stays on the object with its 30; switching rounding off is enough to bring the
    // radius back to 0.
    image->SetRounded(false);
    EXPECT_EQ(image->GetCornerRadius(), 0.f);
}

} // namespace
