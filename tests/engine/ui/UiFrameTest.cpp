/*
 * Rebuilds the current UiFrame from small canvases and checks which graphics it lists, in what
 * order, and with what alpha and input switches. Canvases come in sort order, and each is walked
 * depth first, a parent before its children. The parameterised part runs a canvas scaler over
 * several screen sizes and checks the scale factor together with the place of a bar anchored to
 * the top edge.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiFrame.h"

#include "tests/support/EngineHost.h"
#include "tests/support/UiCanvas.h"

namespace {

using Engine::Rect;

// Rebuilds on each call, so a change of sibling order or of a canvas's enabled state shows up
// without another engine step. Objects without a graphic are not listed.
std::vector<std::string> DrawOrder() {
    Engine::UiFrame& frame = Engine::UiFrame::Current();
    frame.Rebuild(Engine::Runtime::Current());
    std::vector<std::string> names;
    for (const Engine::UiElement& element : frame.Elements()) {
        names.push_back(element.graphic->GetSceneObject().GetName());
    }
    return names;
}

class UiFrameTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
};

TEST_F(UiFrameTest, DrawsCanvasesBySortOrderThenParentsBeforeChildrenInSiblingOrder) {
    // Made first but sorted last, so creation order cannot pass for sort order.
    Testing::UiCanvas top("Top", 2);
    Testing::UiCanvas bottom("Bottom", 1);
    top.AddImage("T", Rect{0, 0, 10, 10});
    Engine::Image* parent = bottom.AddImage("B", Rect{0, 0, 10, 10});
    bottom.AddImage("B1", Rect{0, 0, 5, 5}, &parent->GetSceneObject());
    bottom.AddImage("B2", Rect{0, 0, 5, 5}, &parent->GetSceneObject());
    bottom.AddImage("C", Rect{0, 0, 10, 10});
    host.Step();

    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"B", "B1", "B2", "C", "T"}));

    bottom.Root().FindChild("B2")->SetSiblingIndex(0);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"B", "B2", "B1", "C", "T"}));
}

TEST_F(UiFrameTest, ADisabledCanvasHidesItsSubtreeNestedCanvasesIncluded) {
    Testing::UiCanvas root("Root");
    Engine::SceneObject* entity = root.Add("Entity", Rect{0, 0, 100, 100});
    auto* nested = entity->AddComponent<Engine::Canvas>();
    root.AddImage("InEntity", Rect{0, 0, 10, 10}, entity);
    root.AddImage("InRoot", Rect{0, 0, 10, 10});
    host.Step();
    ASSERT_EQ(DrawOrder(), (std::vector<std::string>{"InEntity", "InRoot"}));

    nested->SetEnabled(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"InRoot"}));
    nested->SetEnabled(true);
    // The nested canvas is enabled again by now, which shows that a disabled outer canvas hides it
    // all the same.
    root.Canvas().SetEnabled(false);
    EXPECT_TRUE(DrawOrder().empty());
}

TEST_F(UiFrameTest, CanvasGroupsMultiplyAlphaAndPassTheirSwitchesDown) {
    Testing::UiCanvas canvas;
    Engine::SceneObject* outer = canvas.Add("Outer", Rect{0, 0, 100, 100});
    Engine::SceneObject* inner = canvas.Add("Inner", Rect{0, 0, 100, 100}, outer);
    outer->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* innerGroup = inner->AddComponent<Engine::CanvasGroup>();
    innerGroup->SetAlpha(0.4f);
    innerGroup->SetInteractable(false);
    canvas.AddImage("Leaf", Rect{0, 0, 10, 10}, inner);
    host.Step();

    // Called for its rebuild alone; the names are dropped.
    DrawOrder();
    const Engine::UiElement& leaf = Engine::UiFrame::Current().Elements().at(0);
    // 0.5 from the outer group times 0.4 from the inner one. For the switches, one group that is
    // not interactable is enough to turn the leaf off, and blocksRaycasts stays on because neither
    // group changed it.
    EXPECT_FLOAT_EQ(leaf.alpha, 0.2f);
    EXPECT_FALSE(leaf.interactable);
    EXPECT_TRUE(leaf.blocksRaycasts);
}

// A match of 0 fits the reference's width and 1 its height; factor is the scale expected for that
// screen.
struct ScalerCase {
    glm::ivec2 screen;
    float match;
    float factor;
};

class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {
protected:
    Testing::EngineHost host;
};

TEST_P(CanvasScalerTest, KeepsTheReferenceLayoutOnAnyScreen) {
    const ScalerCase& c = GetParam();
    Engine::Screen::SetSize(c.screen.x, c.screen.y);
    Testing::UiCanvas canvas;
    auto* scaler = canvas.Root().AddComponent<Engine::CanvasScaler>();
    scaler->SetMatchWidthOrHeight(c.match);
    // A bar across the reference's width, 100 reference units tall, at the top.
    Engine::SceneObject* bar = Engine::SceneObject::CreateUI("Bar", &canvas.Root());
    Engine::RectTransform& rect = *bar->GetRectTransform();
    // The anchors span the top edge, so a zero x in the size delta means exactly as wide as the
    // canvas, and the pivot lets the bar hang down from that edge.
    rect.SetAnchorMin({0.f, 1.f});
    rect.SetAnchorMax({1.f, 1.f});
    rect.SetPivot({0.5f, 1.f});
    rect.SetSizeDelta({0.f, 100.f});
    host.Step();

    EXPECT_NEAR(canvas.Canvas().GetScaleFactor(), c.factor, 1e-4f);
    const Rect world = rect.GetWorldRect();
    // On 540 x 960 the factor is 0.5, so the bar is 1080 * 0.5 = 540 pixels wide and 50 tall, with
    // its top at 960.
    EXPECT_NEAR(world.width, float(c.screen.x), 1e-2f);
    EXPECT_NEAR(world.height, 100.f * c.factor, 1e-2f);
    EXPECT_NEAR(world.y + world.height, float(c.screen.y), 1e-2f);
}

// On 1920 x 1080 the width ratio 1.778 and the height ratio 0.5625 multiply to 1, so a match of
// 0.5 gives the square root of 1, which is 1.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScalerCase{{1080, 1920}, 0.f, 1.f}, ScalerCase{{540, 960}, 0.f, 0.5f},
                                           // A high-DPI drawable of a 540 x 960 window.
                                           ScalerCase{{2160, 3840}, 0.f, 2.f},
                                           ScalerCase{{1920, 1080}, 0.f, 1920.f / 1080.f},
                                           ScalerCase{{1920, 1080}, 1.f, 1080.f / 1920.f},
                                           // Halfway in log space: the geometric mean.
                                           ScalerCase{{1920, 1080}, 0.5f, 1.f}));

} // namespace
