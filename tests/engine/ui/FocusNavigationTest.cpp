// Moving a focus among buttons laid out on a canvas, pressing the focused one, and the ring that
// marks a focus: the reading order Tab follows, the nearest button an arrow reaches, a press that
// reaches the same handlers a pointer's click does, and a ring only around a visible focus.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/UniformRadiusModifier.h"

#include "tests/support/EngineHost.h"
#include "tests/support/UiCanvas.h"

namespace {

using Direction = Engine::FocusNavigation::Direction;
using Engine::Button;
using Engine::FocusNavigation;
using Engine::Rect;

// A 3 x 2 grid of buttons named by where they sit, "TL" top left to "BR" bottom right, added in
// a shuffled order; a button "Off" switched off; and a wide "Wide" one below the grid.
class FocusNavigationTest : public ::testing::Test {
protected:
    // The second letter picks the column (L 40, M 200, otherwise 360) and the first the row (T
    // 700, otherwise 500); y grows upward, so the larger value is the top row. The shuffled order
    // of adding keeps the tests from passing on creation order.
    FocusNavigationTest() {
        for (const char* name : {"BR", "TL", "BM", "TR", "TM", "BL"}) {
            const std::string n = name;
            const float x = n[1] == 'L' ? 40.f : (n[1] == 'M' ? 200.f : 360.f);
            const float y = n[0] == 'T' ? 700.f : 500.f;
            Add(n, Rect{x, y, 140.f, 140.f});
        }
        // Runs from 40 to 500, the full width of the grid, so it lies below all three columns. Its
        // centre at x 270 is also the centre of the middle column.
        Add("Wide", Rect{40.f, 200.f, 460.f, 140.f});
        Add("Off", Rect{40.f, 60.f, 140.f, 100.f})->SetInteractable(false);
        host.Step();
    }
    // Builds a rounded plate of radius 30 with a button on it. The radius is what the focus ring
    // test measures its band against.
    Button* Add(const std::string& name, Rect rect) {
        Engine::Image* plate = canvas.AddImage(name, rect);
        plate->SetRounded(true);
        plate->GetSceneObject().AddComponent<Engine::UniformRadiusModifier>()->SetRadius(30.f);
        return plate->GetSceneObject().AddComponent<Button>();
    }
    Button* Named(const std::string& name) const { return canvas.Root().FindChild(name)->GetComponent<Button>(); }
    static std::string Names(const std::vector<Button*>& buttons) {
        std::string names;
        for (const Button* button : buttons) {
            names += (names.empty() ? "" : " ") + button->GetSceneObject().GetName();
        }
        return names;
    }
    // Computed afresh on each call, so it reflects buttons switched off or hidden since the last
    // one.
    std::vector<Button*> All() const { return FocusNavigation::Focusable({&canvas.Root()}); }

    Testing::EngineHost host;
    Testing::UiCanvas canvas;
};

TEST_F(FocusNavigationTest, TabReadsRowsFromTheTopLeftToRightAndSkipsWhatCannotBePressed) {
    EXPECT_EQ(Names(All()), "TL TM TR BL BM BR Wide");
    // Two more ways to drop out of the order: TM's object is inactive, while BR's own flag stays
    // on and the group on it blocks it.
    Named("TM")->GetSceneObject().SetActive(false);
    auto* group = Named("BR")->GetSceneObject().AddComponent<Engine::CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_EQ(Names(All()), "TL TR BL BM Wide");
}

// The order is TL TM TR BL BM BR Wide. One step back from BL crosses the row to TR, and a step
// past either end comes round to the other.
TEST_F(FocusNavigationTest, NextStepsBothWaysAndWrapsAround) {
    const std::vector<Button*> order = All();
    struct Case {
        const char* from;
        int step;
        const char* to;
    };
    for (const Case& c : {Case{"TL", 1, "TM"}, Case{"Wide", 1, "TL"}, Case{"TL", -1, "Wide"}, Case{"BL", -1, "TR"}}) {
        EXPECT_EQ(FocusNavigation::Next(order, Named(c.from), c.step), Named(c.to)) << c.from << " " << c.step;
    }
    EXPECT_EQ(FocusNavigation::Next(order, nullptr, 1), Named("TL")) << "no focus yet: the first";
    EXPECT_EQ(FocusNavigation::Next(order, nullptr, -1), Named("Wide"));
    // With nothing to focus the result is null, whatever the step.
    EXPECT_EQ(FocusNavigation::Next({}, nullptr, 1), nullptr);
}

TEST_F(FocusNavigationTest, AnArrowReachesTheNearestButtonThatWayPreferringOneInLine) {
    const std::vector<Button*> buttons = All();
    struct Case {
        const char* from;
        Direction direction;
        const char* to; // empty: nothing lies that way
    };
    // From Wide, the whole bottom row is equally far up, and BM wins because it shares the centre
    // at x 270; BL is centred at 110 and BR at 430. Wide has nothing below it because Off, though
    // it sits there, is not among the focusable buttons.
    const Case cases[] = {
        {"TL", Direction::Right, "TM"}, {"TM", Direction::Down, "BM"},   {"BM", Direction::Up, "TM"},
        {"TR", Direction::Left, "TM"},  {"BL", Direction::Down, "Wide"}, {"BR", Direction::Down, "Wide"},
        {"Wide", Direction::Up, "BM"},  {"TR", Direction::Right, ""},    {"TM", Direction::Up, ""},
        {"Wide", Direction::Down, ""},
    };
    for (const Case& c : cases) {
        Button* reached = FocusNavigation::Toward(buttons, *Named(c.from), c.direction);
        // An empty name stands for a null result, so it must not be looked up.
        EXPECT_EQ(reached, *c.to ? Named(c.to) : nullptr) << c.from << " " << static_cast<int>(c.direction);
    }
}

// The click is counted by a subscriber to the button's own OnClick. The counter is declared before
// the subscription, so it outlives it.
TEST_F(FocusNavigationTest, SubmitClicksThroughTheButtonsHandlersOnlyWhenItCouldBePressed) {
    int clicks = 0;
    Engine::Disposable onClick = Named("TL")->OnClick().Subscribe([&clicks] { ++clicks; });
    FocusNavigation::Submit(*Named("TL"));
    EXPECT_EQ(clicks, 1);
    Named("TL")->SetInteractable(false);
    FocusNavigation::Submit(*Named("TL"));
    EXPECT_EQ(clicks, 1) << "a button that is not interactable takes no press";
}

// The ring's target is read after a step each time, since the ring follows the focus from frame to
// frame rather than at the call.
TEST_F(FocusNavigationTest, TheRingGoesAroundAVisibleFocusBehindThePlateAndLeavesWithIt) {
    auto* ring = canvas.Root().AddComponent<Engine::FocusRing>();
    Engine::EventSystem& events = Engine::EventSystem::Current();
    events.SetFocus(&Named("TM")->GetSceneObject());
    host.Step();
    ASSERT_EQ(ring->Target(), &Named("TM")->GetSceneObject());
    // The mark is a child of the focused button, not of the object holding the ring, so it is
    // looked up there.
    const Engine::SceneObject* mark = Named("TM")->GetSceneObject().FindChild("FocusRing");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->IsActiveInHierarchy());
    EXPECT_EQ(mark->GetSiblingIndex(), 0) << "drawn before the button's own children";
    const Rect band = mark->FindChild("Band")->GetRectTransform()->GetWorldRect();
    const Rect plate = Named("TM")->GetSceneObject().GetRectTransform()->GetWorldRect();
    EXPECT_LT(band.x, plate.x);
    EXPECT_GT(band.x + band.width, plate.x + plate.width) << "the band reaches beyond the plate";
    // The band runs outside the plate, whose radius is 30, so its own corners need a larger one to
    // follow the same curve.
    EXPECT_GT(mark->FindChild("Band")->GetComponent<Engine::Image>()->GetCornerRadius(), 30.f);

    events.SetSelected(&Named("BL")->GetSceneObject()); // a pointer's selection
    host.Step();
    EXPECT_EQ(ring->Target(), nullptr) << "a pointer's selection shows no ring";
    // The mark is hidden and not destroyed, which is why the pointer found earlier can still be
    // read here.
    EXPECT_FALSE(mark->IsActiveInHierarchy());

    events.SetFocus(&Named("BL")->GetSceneObject());
    host.Step();
    EXPECT_EQ(ring->Target(), &Named("BL")->GetSceneObject());
    // The focus is not moved here; the ring lets go because its target can no longer be pressed.
    Named("BL")->SetInteractable(false);
    host.Step();
    EXPECT_EQ(ring->Target(), nullptr) << "no ring on a button that cannot be pressed";
}

} // namespace
