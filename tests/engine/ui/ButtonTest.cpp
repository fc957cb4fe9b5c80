/*
 * Drives a UI button with taps and raw pointer input, and checks its clicks, its visual states and
 * whether input reaches a collider behind it. The fixture places the button exactly over a box in
 * the world, so one screen point can hit either. One table of cases changes the scene and then
 * taps; the other plays pointer sequences and compares the recorded states. Input and scene
 * changes are followed by a host step, in which they are processed.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

#include "tests/support/EngineHost.h"
#include "tests/support/PointerScene.h"
#include "tests/support/UiCanvas.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::SelectionState;

// Counts the clicks its object receives.
class ClickCounter final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// A button that keeps every state handed to its transition hook.
class RecordingButton final : public Engine::Button {
public:
    std::vector<SelectionState> transitions;

protected:
    // Records the state without calling the base, so these tests see the requested transitions and
    // no visual effect of them.
    void DoStateTransition(SelectionState state, bool) override { transitions.push_back(state); }
};

// A 200 x 100 button in the middle of the screen, over a box collider the camera shows there.
class ButtonFixture : public ::testing::Test {
public:
    // The order matters: the box has to exist before its screen position can be asked for, and the
    // plate is laid out around that position. Here the host, scene and canvas are already built,
    // as they are members.
    ButtonFixture() {
        box = scene.Box("Box", {0.f, 0.f, 0.f});
        boxClicks = box->AddComponent<ClickCounter>();
        const glm::vec2 centre = scene.ScreenOf(box);
        // Covers the whole 540 x 960 area and is the button's parent, so a canvas group added to
        // it later also governs the button.
        panel = canvas.Add("Panel", Rect{0.f, 0.f, 540.f, 960.f});
        // The rectangle starts at a corner, so half the size is taken off the centre: 100 across
        // and 50 down.
        plate = canvas.AddImage("Plate", Rect{centre.x - 100.f, centre.y - 50.f, 200.f, 100.f}, panel);
        button = plate->GetSceneObject().AddComponent<RecordingButton>();
        // The callback captures the fixture, and the subscription is kept beside the counter it
        // changes.
        clickSubscription = button->OnClick().Subscribe([this] { ++clicks; });
        host.Step();
        // Forgets the states set during start-up, so a test's list holds its own transitions.
        button->transitions.clear();
    }

    glm::vec2 Centre() const { return scene.ScreenOf(box); }
    /// One raw input, dispatched in a frame of its own; the mouse unless a touch is named.
    void Send(void (Engine::EventSystem::*input)(int, glm::vec2), glm::vec2 at,
              int pointer = Engine::EventSystem::MOUSE_POINTER_ID) {
        (Engine::EventSystem::Current().*input)(pointer, at);
        host.Step();
    }
    // 300 away from the centre, well past the button's half height of 50.
    glm::vec2 Outside() const { return Centre() + glm::vec2(0.f, 300.f); }

    // Declared first, so it is built before the scene and canvas and destroyed after them.
    Testing::EngineHost host;
    Testing::PointerScene scene;
    Testing::UiCanvas canvas;
    SceneObject* box;
    ClickCounter* boxClicks;
    SceneObject* panel;
    Engine::Image* plate;
    RecordingButton* button;
    Engine::Disposable clickSubscription;
    int clicks = 0;
};

TEST_F(ButtonFixture, TapFiresOnClickOnceAndDoesNotReachTheColliderBehind) {
    host.Tap(Centre());

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(boxClicks->clicks, 0);
}

TEST_F(ButtonFixture, TheColliderTakesTapsBesideTheButton) {
    // The button moves off the box: the canvas takes no tap where it draws nothing.
    Engine::RectTransform& rect = *plate->GetSceneObject().GetRectTransform();
    // The button is 100 high, so a shift of 300 clears the box's centre completely.
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + glm::vec2(0.f, 300.f));
    host.Tap(Centre());

    EXPECT_EQ(boxClicks->clicks, 1);
    EXPECT_EQ(clicks, 0);
}

// A change to the scene and the clicks that a tap at the shared centre should then give the button
// and the box. Both counts at 0 mean that something took the tap without acting on it; a box count
// of 1 means that the canvas let it through.
struct BlockerCase {
    const char* name;
    std::function<void(ButtonFixture&)> arrange;
    int buttonClicks;
    int boxClicks;
};

// GoogleTest finds this by argument type and prints the name in messages instead of the raw bytes
// of the struct.
void PrintTo(const BlockerCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base. The fixture's members are public because the
// case lambdas reach them from outside.
class ButtonBlockerTest : public ButtonFixture, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(ButtonBlockerTest, TakesTheClickAwayFromTheButton) {
    GetParam().arrange(*this);
    // Gives the change a frame to take effect before the tap.
    host.Step();

    host.Tap(Centre());

    EXPECT_EQ(clicks, GetParam().buttonClicks);
    EXPECT_EQ(boxClicks->clicks, GetParam().boxClicks);
}

// Turning off interaction leaves the graphics in the pointer's way, so the box gets nothing.
// Turning off raycasts, the canvas or its raycaster removes them from the hit test, and the tap
// goes on to the box.
INSTANTIATE_TEST_SUITE_P(
    Blockers, ButtonBlockerTest,
    ::testing::Values(
        // The graphics still take the pointer, so nothing reaches the world either.
        BlockerCase{"CanvasGroupNotInteractable",
                    [](ButtonFixture& f) { f.panel->AddComponent<Engine::CanvasGroup>()->SetInteractable(false); }, 0,
                    0},
        BlockerCase{"CanvasGroupNotBlockingRaycasts",
                    [](ButtonFixture& f) { f.panel->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false); }, 0,
                    1},
        BlockerCase{"CanvasDisabled", [](ButtonFixture& f) { f.canvas.Canvas().SetEnabled(false); }, 0, 1},
        BlockerCase{"RaycasterDisabled", [](ButtonFixture& f) { f.canvas.Raycaster().SetEnabled(false); }, 0, 1},
        BlockerCase{"ButtonNotInteractable", [](ButtonFixture& f) { f.button->SetInteractable(false); }, 0, 0},
        BlockerCase{"RaycastTargetImageOnTop",
                    [](ButtonFixture& f) {
                        // Added after the panel and without a parent, so it lies over the button
                        // and takes the tap.
                        f.canvas.AddImage("Blocker", Rect{0.f, 0.f, 540.f, 960.f});
                    },
                    0, 0},
        BlockerCase{"DecorationImageOnTop",
                    [](ButtonFixture& f) {
                        // The same cover, but no raycast target, so the tap passes through to the
                        // button.
                        f.canvas.AddImage("Decoration", Rect{0.f, 0.f, 540.f, 960.f})->SetRaycastTarget(false);
                    },
                    1, 0},
        BlockerCase{"CanvasWithHigherSortOrderOnTop",
                    [](ButtonFixture&) {
                        // The helper is a temporary; the case counts on the canvas it created
                        // staying in the scene after this statement.
                        Testing::UiCanvas("Top", 1).AddImage("Cover", Rect{0.f, 0.f, 540.f, 960.f});
                    },
                    0, 0},
        // Created later, but drawn below: sort order decides before hierarchy order.
        BlockerCase{"CanvasWithLowerSortOrderBelow",
                    [](ButtonFixture&) {
                        Testing::UiCanvas("Below", -1).AddImage("Cover", Rect{0.f, 0.f, 540.f, 960.f});
                    },
                    1, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// A pointer sequence with the exact states it should produce, in order, and the number of clicks.
struct StateCase {
    const char* name;
    std::function<void(ButtonFixture&)> act;
    std::vector<SelectionState> transitions;
    int clicks;
};

void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.name;
}

class ButtonStateTest : public ButtonFixture, public ::testing::WithParamInterface<StateCase> {};

using ES = Engine::EventSystem;

// There is no step after the action, so each case steps the host itself when it needs a frame,
// through Tap, Send or Step.
TEST_P(ButtonStateTest, FollowsThePointer) {
    GetParam().act(*this);

    EXPECT_EQ(button->transitions, GetParam().transitions);
    EXPECT_EQ(clicks, GetParam().clicks);
}

// An input that does not change the state adds no entry, so the lists can be shorter than the
// sequences.
INSTANTIATE_TEST_SUITE_P(Pointer, ButtonStateTest,
                         ::testing::Values(StateCase{"TouchTapGoesStraightToPressedThenSelected",
                                                     [](ButtonFixture& f) { f.host.Tap(f.Centre()); },
                                                     {SelectionState::Pressed, SelectionState::Selected},
                                                     1},
                                           StateCase{"MouseHoverPressReleaseAndPressElsewhere",
                                                     [](ButtonFixture& f) {
                                                         f.Send(&ES::PointerMove, f.Centre());
                                                         f.Send(&ES::PointerDown, f.Centre());
                                                         f.Send(&ES::PointerUp, f.Centre());
                                                         // Leaving adds no entry: after the click the button
                                                         // is selected, and that outlasts the hover.
                                                         f.Send(&ES::PointerMove, f.Outside());
                                                         // A press elsewhere takes the selection away, which
                                                         // gives the final Normal.
                                                         f.Send(&ES::PointerDown, f.Outside());
                                                     },
                                                     {SelectionState::Highlighted, SelectionState::Pressed,
                                                      SelectionState::Selected, SelectionState::Normal},
                                                     1},
                                           StateCase{"MouseHoverAndLeave",
                                                     [](ButtonFixture& f) {
                                                         f.Send(&ES::PointerMove, f.Centre());
                                                         // Without a press the button was never selected, so
                                                         // leaving goes straight back to Normal.
                                                         f.Send(&ES::PointerMove, f.Outside());
                                                     },
                                                     {SelectionState::Highlighted, SelectionState::Normal},
                                                     0},
                                           StateCase{"PressLeaveComeBackAndRelease",
                                                     [](ButtonFixture& f) {
                                                         // Pointer 0 is a touch here, not the mouse, so no
                                                         // Highlighted state comes before the press.
                                                         f.Send(&ES::PointerDown, f.Centre(), 0);
                                                         // While still held but outside, the button shows
                                                         // Selected; coming back shows Pressed again.
                                                         f.Send(&ES::PointerMove, f.Outside(), 0);
                                                         f.Send(&ES::PointerMove, f.Centre(), 0);
                                                         // Down and up both fell on the button, so the trip
                                                         // outside does not cost the click.
                                                         f.Send(&ES::PointerUp, f.Centre(), 0);
                                                     },
                                                     {SelectionState::Pressed, SelectionState::Selected,
                                                      SelectionState::Pressed, SelectionState::Selected},
                                                     1},
                                           StateCase{"PressLeaveAndReleaseOutsideDoesNotClick",
                                                     [](ButtonFixture& f) {
                                                         f.Send(&ES::PointerDown, f.Centre(), 0);
                                                         f.Send(&ES::PointerMove, f.Outside(), 0);
                                                         // The button already shows Selected since the
                                                         // pointer left, so the release adds no state, and
                                                         // away from the button it makes no click.
                                                         f.Send(&ES::PointerUp, f.Outside(), 0);
                                                     },
                                                     {SelectionState::Pressed, SelectionState::Selected},
                                                     0},
                                           StateCase{"NotInteractableIsDisabledAndIgnoresTaps",
                                                     [](ButtonFixture& f) {
                                                         f.button->SetInteractable(false);
                                                         // The list ends with the one Disabled from the line
                                                         // above; the tap adds neither a state nor a click.
                                                         f.host.Tap(f.Centre());
                                                     },
                                                     {SelectionState::Disabled},
                                                     0},
                                           StateCase{"CanvasGroupTurningInteractionOffDisablesAtTheNextFrame",
                                                     [](ButtonFixture& f) {
                                                         f.panel->AddComponent<Engine::CanvasGroup>()->SetInteractable(
                                                             false);
                                                         // The button picks up the group's change during a
                                                         // frame, so without this step the list would still
                                                         // be empty.
                                                         f.host.Step();
                                                     },
                                                     {SelectionState::Disabled},
                                                     0}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
