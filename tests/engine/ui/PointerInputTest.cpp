/*
 * Feeds hand-made mouse and touch events to a PointerInput and compares its whole list of pending
 * actions with the expected one. Mouse positions go in as window points and touch positions as
 * fractions of the window, both measured from the top left; the actions come out in pixels
 * measured from the bottom left. Nothing empties the pending list within a test, so each expected
 * list is the full history in order, and an event that should be ignored shows by leaving no
 * entry.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"

namespace {

using Engine::InputEvent;
using Engine::PointerInput;
using Action = PointerInput::Action;
using Kind = InputEvent::Kind;
constexpr int MOUSE = Engine::EventSystem::MOUSE_POINTER_ID;

// Points are doubled here and y is flipped: {10, 20} becomes x = 20 and y = 960 - 2 * 20 = 920.
InputEvent Mouse(Kind kind, glm::vec2 at, int button = 1, bool synthetic = false) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    e.button = button;
    e.synthetic = synthetic;
    return e;
}

// The position runs from 0 to 1 on both axes: {0.25, 0.75} becomes x = 0.25 * 540 = 135 and y =
// 960 - 0.75 * 960 = 240.
InputEvent Touch(Kind kind, int64_t finger, glm::vec2 at, bool synthetic = false) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = at;
    e.synthetic = synthetic;
    return e;
}

class PointerInputTest : public ::testing::Test {
protected:
    // A 270 x 480 point window drawn at twice that in pixels, as on a high-DPI screen.
    PointerInputTest() { input.SetScreen({270, 480}, {540, 960}); }

    PointerInput input;
};

TEST_F(PointerInputTest, TheLeftButtonIsTheMousePointerInPixelsFromTheBottomLeft) {
    input.Handle(Mouse(Kind::MouseMove, {5.f, 5.f})); // hovering
    input.Handle(Mouse(Kind::MouseDown, {10.f, 20.f}));
    input.Handle(Mouse(Kind::MouseMove, {10.f, 20.f})); // no movement: nothing
    input.Handle(Mouse(Kind::MouseMove, {30.f, 20.f}));
    input.Handle(Mouse(Kind::MouseUp, {30.f, 40.f}));
    const std::vector<Action> expected = {
        {Action::Kind::Move, MOUSE, {10.f, 950.f}},
        {Action::Kind::Down, MOUSE, {20.f, 920.f}},
        {Action::Kind::Move, MOUSE, {60.f, 920.f}},
        {Action::Kind::Up, MOUSE, {60.f, 880.f}},
    };
    EXPECT_EQ(input.Pending(), expected);
}

TEST_F(PointerInputTest, OtherButtonsAndSdlCopiesAreNotPointers) {
    input.Handle(Mouse(Kind::MouseDown, {10.f, 10.f}, 3));
    input.Handle(Mouse(Kind::MouseUp, {10.f, 10.f}, 3));
    // A tap on a touch screen arrives as a touch and as SDL's mouse copy of it: counted once.
    input.Handle(Touch(Kind::TouchDown, 7, {0.5f, 0.5f}));
    // The copy sits on the same spot, since 135 of 270 and 240 of 480 points are the middle, so
    // only the synthetic flag tells it from a real click.
    input.Handle(Mouse(Kind::MouseDown, {135.f, 240.f}, 1, true));
    input.Handle(Touch(Kind::TouchUp, 7, {0.5f, 0.5f}));
    input.Handle(Mouse(Kind::MouseUp, {135.f, 240.f}, 1, true));
    // A click arrives as a click and as SDL's touch copy of it: counted once.
    input.Handle(Mouse(Kind::MouseDown, {0.f, 0.f}));
    input.Handle(Touch(Kind::TouchDown, 1, {0.f, 0.f}, true));
    const std::vector<Action> expected = {
        {Action::Kind::Down, 0, {270.f, 480.f}},
        {Action::Kind::Up, 0, {270.f, 480.f}},
        {Action::Kind::Down, MOUSE, {0.f, 960.f}},
    };
    EXPECT_EQ(input.Pending(), expected);
}

TEST_F(PointerInputTest, FingersTakeTheLowestFreeIdWhileDown) {
    input.Handle(Touch(Kind::TouchDown, 100, {0.f, 1.f}));
    input.Handle(Touch(Kind::TouchDown, 200, {1.f, 0.f}));
    input.Handle(Touch(Kind::TouchDown, 200, {1.f, 0.f})); // already down
    // Frees id 0 for finger 300, while finger 200 keeps id 1 instead of moving down.
    input.Handle(Touch(Kind::TouchUp, 100, {0.f, 1.f}));
    input.Handle(Touch(Kind::TouchDown, 300, {0.5f, 1.f}));
    input.Handle(Touch(Kind::TouchMove, 200, {0.5f, 0.f}));
    input.Handle(Touch(Kind::TouchMove, 999, {0.5f, 0.f})); // never went down
    const std::vector<Action> expected = {
        {Action::Kind::Down, 0, {0.f, 0.f}},     {Action::Kind::Down, 1, {540.f, 960.f}},
        {Action::Kind::Up, 0, {0.f, 0.f}},       {Action::Kind::Down, 0, {270.f, 0.f}},
        {Action::Kind::Move, 1, {270.f, 960.f}},
    };
    EXPECT_EQ(input.Pending(), expected);
}

TEST_F(PointerInputTest, ReleaseAllLetsGoOfEverythingWhereItWas) {
    input.Handle(Mouse(Kind::MouseDown, {10.f, 20.f}));
    input.Handle(Touch(Kind::TouchDown, 5, {0.25f, 0.75f}));
    input.Handle(Touch(Kind::TouchMove, 5, {0.5f, 0.75f}));
    // Both pointers go up at their last known place, so the finger ends at {270, 240} where it
    // moved to, not at {135, 240} where it landed.
    input.ReleaseAll();
    input.ReleaseAll();                               // nothing is held any more
    input.Handle(Mouse(Kind::MouseUp, {10.f, 20.f})); // the late release of the button
    const std::vector<Action> expected = {
        {Action::Kind::Down, MOUSE, {20.f, 920.f}}, {Action::Kind::Down, 0, {135.f, 240.f}},
        {Action::Kind::Move, 0, {270.f, 240.f}},    {Action::Kind::Up, MOUSE, {20.f, 920.f}},
        {Action::Kind::Up, 0, {270.f, 240.f}},
    };
    EXPECT_EQ(input.Pending(), expected);
}

} // namespace
