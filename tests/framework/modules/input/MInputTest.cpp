/*
 * Drives an input manager with simulated pointer events on a headless engine and checks the taps,
 * holds, swipes, joystick values and pointer movement it publishes. A test that needs a pointer
 * builds an InputRig, calls Start to get the manager, subscribes to its signals or reads its
 * values, and presses, moves and releases in between. Start has to come first, because the manager
 * and its signals exist only after it. The rig remembers the last pointer position, so a move or a
 * release continues from where the previous call left off.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PassThroughGraphic.h"

#include "framework/core/managers/Managers.h"
#include "framework/modules/input/MInput.h"

#include "tests/support/EngineHost.h"
#include "tests/support/UiCanvas.h"

namespace {

using Bramblekit::Modules::Input::MInput;
using Bramblekit::Modules::Input::MInputSettings;

// Allowed difference for results that are scaled or divided; plain positions, counts and states
// are compared exactly.
constexpr float TOLERANCE = 1e-4f;

// A headless engine with a full-screen pass-through input image on a canvas; Start puts an input
// manager on it. Pointer 0 is pressed, moved and released through the real event system, one
// frame per event.
class InputRig {
public:
    // The screen size is set in the body, so after host and canvas are built but before Start
    // creates the manager that measures against it.
    explicit InputRig(glm::ivec2 screen = {1080, 1920}, float frameTime = Testing::EngineHost::DEFAULT_FRAME_TIME)
        : host(frameTime) {
        Engine::Screen::SetSize(screen.x, screen.y);
        image = canvas.Add("InputImage", Engine::Rect{0.f, 0.f, 4000.f, 4000.f})
                    ->AddComponent<Engine::PassThroughGraphic>();
    }

    // The settings are taken by value and handed over as the component is added, so a test has to
    // finish filling them in before this call. One frame runs before the lookup, which must then
    // find this same manager.
    MInput& Start(MInputSettings settings = {}) {
        input = Engine::SceneObject::Create("MInput")->AddComponent<MInput>(Engine::Ref<Engine::Graphic>(image),
                                                                            std::move(settings));
        host.Step();
        EXPECT_EQ(Bramblekit::Core::ManagersCore::Managers::Resolve<MInput>(), input);
        return *input;
    }

    // Stores the position for later moves and for the release, then sends the event before the
    // frame runs. That frame already counts as held time.
    void Press(glm::vec2 at) {
        pointer = at;
        Engine::EventSystem::Current().PointerDown(0, at);
        host.Step();
    }
    /// Moves the pressed pointer by `by` in `steps` equal moves, one frame each.
    void MoveBy(glm::vec2 by, int steps = 3) {
        // A copy is needed because the loop overwrites pointer, and every step is measured from
        // the starting point.
        const glm::vec2 from = pointer;
        for (int i = 1; i <= steps; ++i) {
            // The last step lands on the exact target instead of a rounded fraction, so a distance
            // right at a threshold, such as 324 px in three moves, is not missed by a rounding
            // error.
            pointer = i == steps ? from + by : from + by * (float(i) / float(steps));
            Engine::EventSystem::Current().PointerMove(0, pointer);
            host.Step();
        }
    }
    // Turns an absolute target into an offset from the last pointer position, so it needs a Press
    // before it.
    void MoveTo(glm::vec2 to, int steps = 3) { MoveBy(to - pointer, steps); }
    // Lifts the pointer at its last position. The event goes out before the frame runs, so that
    // frame does not add to the hold.
    void Release() {
        Engine::EventSystem::Current().PointerUp(0, pointer);
        host.Step();
    }

    // The counter is captured by reference, so a test can set it back to zero between presses
    // without subscribing again.
    void Count(const Engine::Signal<>& signal, int& counter) {
        signal.Subscribe([&counter] { ++counter; }).AddTo(bag);
    }
    void Note(const Engine::Signal<>& signal, std::string name) {
        signal.Subscribe([this, name] { journal.push_back(name); }).AddTo(bag);
    }
    // Writes entries such as "Drag(170,110)". Coordinates are rounded to whole pixels so that the
    // journal can be compared as plain text.
    void Note(const Engine::Signal<glm::vec2>& signal, std::string name) {
        signal
            .Subscribe([this, name](glm::vec2 p) {
                journal.push_back(name + "(" + std::to_string(int(std::lround(p.x))) + "," +
                                  std::to_string(int(std::lround(p.y))) + ")");
            })
            .AddTo(bag);
    }

    // Declared first, so the engine is there before the canvas is built and is destroyed after the
    // canvas and the subscriptions in bag.
    Testing::EngineHost host;
    Testing::UiCanvas canvas;
    Engine::PassThroughGraphic* image = nullptr;
    MInput* input = nullptr;
    glm::vec2 pointer{0.f};
    Engine::DisposableBag bag;
    std::vector<std::string> journal;
};

TEST(MInputTest, APressUpToTheMaximumHoldTimeIsATapOnItsHalfOfTheScreen) {
    InputRig rig({1080, 1920}, 0.25f);
    MInput& manager = rig.Start();
    int taps = 0, left = 0, right = 0;
    rig.Count(manager.OnTap, taps);
    rig.Count(manager.OnLeftTap, left);
    rig.Count(manager.OnRightTap, right);
    std::vector<glm::vec2> positions;
    manager.OnTapWithPosition.Subscribe([&](glm::vec2 p) { positions.push_back(p); }).AddTo(rig.bag);

    const struct {
        int heldFrames; // of 0.25 s
        float x;
        bool tap;
        bool rightHalf; // x beyond 540, half the width
    } cases[] = {
        {3, 200.f, true, false}, {4, 200.f, true, false}, {5, 200.f, false, false},
        {4, 540.f, true, false}, {4, 540.5f, true, true}, {1, 1000.f, true, true},
    };
    for (const auto& row : cases) {
        // One rig serves all rows, so what the previous press recorded has to be dropped first.
        taps = left = right = 0;
        positions.clear();
        rig.Press({row.x, 700.f});
        // Press has already run one of the held frames; a row with one held frame therefore steps
        // zero more.
        rig.host.Step(row.heldFrames - 1);
        rig.Release();
        const std::string label = "held " + std::to_string(row.heldFrames * 0.25f) + " s at x " + std::to_string(row.x);
        EXPECT_EQ(taps, row.tap ? 1 : 0) << label;
        EXPECT_EQ(right, row.tap && row.rightHalf ? 1 : 0) << label;
        EXPECT_EQ(left, row.tap && !row.rightHalf ? 1 : 0) << label;
        // The position signal follows the same rule as OnTap: one entry at the press point for a
        // tap, none after a hold that lasted too long.
        EXPECT_EQ(positions, (row.tap ? std::vector<glm::vec2>{{row.x, 700.f}} : std::vector<glm::vec2>{})) << label;
    }
}

// Held time follows the game's time scale. Press runs one frame and the test seven more, so 8 x
// 0.25 s = 2 s pass in real time, and at scale 0.5 the release reports 1 s.
TEST(MInputTest, AHoldReportsItsScaledSecondsAndThePressedState) {
    InputRig rig({1080, 1920}, 0.25f);
    MInput& manager = rig.Start();
    std::vector<float> released;
    int started = 0;
    rig.Count(manager.OnHoldStarted, started);
    manager.OnHoldReleased.Subscribe([&](float seconds) { released.push_back(seconds); }).AddTo(rig.bag);
    // Set before the press, so that every held frame runs at half speed.
    Engine::Time::SetTimeScale(0.5f);

    rig.Press({300.f, 300.f});
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(manager.IsPressed.Value());
    rig.host.Step(7);
    rig.Release();

    EXPECT_FALSE(manager.IsPressed.Value());
    ASSERT_EQ(released.size(), 1u);
    EXPECT_NEAR(released[0], 1.f, TOLERANCE) << "two seconds held at half speed";
}

// Each row is one press. The first swipe needs 30 % of the width, 0.3 x 1080 = 324 px, and a
// further one in the same press needs 45 %, 486 px. Vertical swipes are measured against the width
// as well, which is why 324 px up is enough on a screen 1920 px high.
TEST(MInputTest, SwipesNeedTheirShareOfTheWidthFirstAndLaterInOnePressAndRestartAfterARest) {
    struct Segment {
        glm::vec2 by;
        int moves = 3;          // equal moves, one a frame
        bool restFirst = false; // the pointer rests in place for 40 frames before this segment
    };
    // A sensitivity of zero turns the second vertical swipe off: 1000 px more upwards adds
    // nothing, where the default settings count a second swipe.
    MInputSettings noSecondVertical;
    noSecondVertical.secondVerticalSwipeSensitivity = 0.f;
    // Marks rows that make no statement about free swipes; -1 can never be a real count.
    constexpr int UNCHECKED = -1;
    const struct {
        const char* name;
        MInputSettings settings;
        std::vector<Segment> segments; // from a press at (100, 100)
        int right, up, free;
    } cases[] = {
        {"323 px right", {}, {{{323.f, 0.f}}}, 0, 0, UNCHECKED},
        {"324 px right: 30 % of 1080", {}, {{{324.f, 0.f}}}, 1, 0, UNCHECKED},
        {"324 then 486 more: 45 % for the second", {}, {{{324.f, 0.f}}, {{486.f, 0.f}}}, 2, 0, UNCHECKED},
        {"324 then 485 more", {}, {{{324.f, 0.f}}, {{485.f, 0.f}}}, 1, 0, UNCHECKED},
        {"324 then 324 more", {}, {{{324.f, 0.f}}, {{324.f, 0.f}}}, 1, 0, UNCHECKED},
        {"324, a half-second rest, 324 more", {}, {{{324.f, 0.f}}, {{324.f, 0.f}, 3, true}}, 2, 0, UNCHECKED},
        {"324 up then 1000 more", {}, {{{0.f, 324.f}}, {{0.f, 1000.f}}}, 0, 2, UNCHECKED},
        {"324 up then 1000 more, second vertical sensitivity 0",
         noSecondVertical,
         {{{0.f, 324.f}}, {{0.f, 1000.f}}},
         0,
         1,
         UNCHECKED},
        {"432 px right in two quick moves: 40 % for a free swipe", {}, {{{432.f, 0.f}, 2}}, 1, 0, 1},
        {"432 px right in three moves: each under the free rest distance", {}, {{{432.f, 0.f}, 3}}, 1, 0, 0},
    };
    for (const auto& row : cases) {
        // Settings can only be given at Start, so each row gets its own rig, and no swipe state
        // carries over from the row before.
        InputRig rig;
        MInput& manager = rig.Start(row.settings);
        int right = 0, left = 0, up = 0, down = 0;
        std::vector<glm::vec2> directions;
        rig.Count(manager.OnSwipeRight, right);
        rig.Count(manager.OnSwipeLeft, left);
        rig.Count(manager.OnSwipeUp, up);
        rig.Count(manager.OnSwipeDown, down);
        manager.OnSwipe.Subscribe([&](glm::vec2 d) { directions.push_back(d); }).AddTo(rig.bag);

        rig.Press({100.f, 100.f});
        for (const Segment& segment : row.segments) {
            if (segment.restFirst) {
                // The pointer stays down and no move is sent. After such a rest the next swipe
                // counts as a first one again, so 324 px is enough where 486 would be needed
                // without the rest.
                rig.host.Step(40);
            }
            rig.MoveBy(segment.by, segment.moves);
        }
        rig.Release();

        EXPECT_EQ(right, row.right) << row.name;
        EXPECT_EQ(up, row.up) << row.name;
        // Free swipes depend on the size of the single moves too: 432 px is 40 % of 1080 and
        // counts as two moves of 216 px, but not as three of 144 px.
        if (row.free != UNCHECKED) {
            EXPECT_EQ(int(directions.size()), row.free) << row.name;
        }
        EXPECT_EQ(left + down, 0) << row.name;
        // A free swipe reports only its direction, as a vector of length one, whatever distance
        // was covered.
        for (glm::vec2 direction : directions) {
            EXPECT_NEAR(glm::length(direction), 1.f, TOLERANCE) << row.name;
        }
    }
}

// The area factor compares the screen's area with 1080 x 1920. Turning the screen on its side
// leaves it at 1, while 2160 x 3840 has four times the area, so 7 becomes 28 and 180 becomes 720.
TEST(MInputTest, TheDynamicAnchorIsPulledTowardsAFarPointerEachFrameByTheRescaledVelocity) {
    const struct {
        glm::ivec2 screen;
        float drag;         // pixels to the right of the press
        float pullPerFrame; // 7 reference pixels times the area factor
        float leash;        // 180 reference pixels times the area factor
    } cases[] = {
        {{1080, 1920}, 300.f, 7.f, 180.f},
        {{1920, 1080}, 300.f, 7.f, 180.f},
        {{2160, 3840}, 1000.f, 28.f, 720.f},
    };
    for (const auto& row : cases) {
        InputRig rig(row.screen);
        MInput& manager = rig.Start();
        const std::string label = std::to_string(row.screen.x) + "x" + std::to_string(row.screen.y);
        const glm::vec2 press{100.f, 500.f};

        rig.Press(press);
        // Half the drag, 150 px or 500 px, is still within the leash of 180 px or 720 px, so the
        // anchor has not been pulled when its position is noted below.
        rig.MoveBy({row.drag * 0.5f, 0.f}, 1); // begin drag: active
        EXPECT_TRUE(manager.DynamicJoystickInputActive.Value()) << label;
        const float before = manager.DynamicJoystickInputStartPoint.Value().x;
        rig.MoveBy({row.drag * 0.5f, 0.f}, 1);
        // The full drag is beyond the leash, so exactly one frame of pull must show: 7 px in the
        // first two rows, 28 px in the third.
        EXPECT_NEAR(manager.DynamicJoystickInputStartPoint.Value().x - before, row.pullPerFrame, TOLERANCE) << label;
        EXPECT_NEAR(manager.CurrentDynamicJoystickInput.Value().x, 1.f, TOLERANCE) << label << ": full deflection";

        // Far more frames than the pull needs. In the first row 18 pulls of 7 px bring 300 down to
        // 174, the first distance within 180; in the third, 10 pulls of 28 px bring 1000 down to
        // 720.
        rig.host.Step(200);
        const float distance = press.x + row.drag - manager.DynamicJoystickInputStartPoint.Value().x;
        EXPECT_LE(distance, row.leash) << label << ": pulled to within the leash";
        // The pull stops once the pointer is within the leash, so the anchor can overshoot it by
        // less than one frame's pull.
        EXPECT_GT(distance, row.leash - row.pullPerFrame) << label << ": and no further";

        rig.Release();
        EXPECT_FALSE(manager.DynamicJoystickInputActive.Value()) << label;
        EXPECT_EQ(manager.CurrentDynamicJoystickInput.Value(), glm::vec2(0.f)) << label;
    }
}

// The anchor moves in one jump during a drag event: with the pointer at 400 and a leash of 180, it
// lands at 400 - 90 = 310.
TEST(MInputTest, WithoutSmoothMovementAFarAnchorJumpsToHalfTheLeashFromThePointer) {
    InputRig rig;
    MInputSettings settings;
    settings.useSmoothAnchorMovement = false;
    MInput& manager = rig.Start(settings);
    rig.Press({100.f, 500.f});
    // The first move, to x = 250, begins the drag 150 px from the press and within the leash; the
    // second makes it 300 px and causes the jump.
    rig.MoveTo({400.f, 500.f}, 2);

    EXPECT_NEAR(manager.DynamicJoystickInputStartPoint.Value().x, 310.f, TOLERANCE) << "half of 180 px behind";
    rig.host.Step(10);
    EXPECT_NEAR(manager.DynamicJoystickInputStartPoint.Value().x, 310.f, TOLERANCE) << "no pull between drags";
}

// Between the two distances the value grows linearly from zero: 80 px in a range of 10 to 150
// gives (80 - 10) / (150 - 10) = 0.5. Beyond the maximum it stays at length one. A maximum of zero
// is treated as 1 px, so half a pixel gives 0.5 and nothing is divided by zero.
TEST(MInputTest, JoystickValuesGrowFromTheDeadZoneAndAZeroMaximumCountsAsOne) {
    const glm::vec2 press{500.f, 500.f};
    const struct {
        const char* name;
        float minDistance, maxDistance;
        glm::vec2 offset; // from the press, where the drag ends
        glm::vec2 expected;
    } cases[] = {
        {"inside the dead zone", 10.f, 150.f, {9.f, 0.f}, {0.f, 0.f}},
        {"half way", 10.f, 150.f, {80.f, 0.f}, {0.5f, 0.f}},
        {"beyond the maximum", 10.f, 150.f, {0.f, -400.f}, {0.f, -1.f}},
        {"zero maximum, half a pixel", 0.f, 0.f, {0.5f, 0.f}, {0.5f, 0.f}},
        {"zero maximum, three pixels", 0.f, 0.f, {0.f, 3.f}, {0.f, 1.f}},
        {"zero maximum, on the anchor", 0.f, 0.f, {0.f, 0.f}, {0.f, 0.f}},
    };
    for (const auto& row : cases) {
        InputRig rig;
        MInputSettings settings;
        // Both joysticks get the same range, so one expected value holds for the static and the
        // dynamic one.
        settings.sJoystickMinInputDistanceFromAnchor = settings.dJoystickMinInputDistanceFromAnchor = row.minDistance;
        settings.sJoystickMaxInputDistanceFromAnchor = settings.dJoystickMaxInputDistanceFromAnchor = row.maxDistance;
        MInput& manager = rig.Start(settings);

        rig.Press(press);
        // Offsets as small as zero or half a pixel would not begin a drag by themselves. This move
        // begins it, and the next one is the drag whose value is checked.
        rig.MoveBy({0.f, 40.f}, 1); // past the drag threshold
        rig.MoveTo(press + row.offset, 1);

        for (const glm::vec2 value :
             {manager.CurrentStaticJoystickInput.Value(), manager.CurrentDynamicJoystickInput.Value()}) {
            EXPECT_NEAR(value.x, row.expected.x, TOLERANCE) << row.name;
            EXPECT_NEAR(value.y, row.expected.y, TOLERANCE) << row.name;
        }
        EXPECT_TRUE(manager.StaticJoystickInputActive.Value()) << row.name;
        EXPECT_EQ(manager.StaticJoystickInputStartPoint.Value(), press) << row.name;
        rig.Release();
        EXPECT_FALSE(manager.StaticJoystickInputActive.Value()) << row.name;
    }
}

// With a preset anchor the start point is the anchor's own position, already before any press, and
// the press does not move it.
TEST(MInputTest, APresetStaticAnchorIsUsedFromThePressToTheRelease) {
    InputRig rig;
    Engine::SceneObject* anchor = Engine::SceneObject::CreateUI("PresetAnchor");
    anchor->GetRectTransform()->SetAnchoredPosition({200.f, 200.f});
    MInputSettings settings;
    settings.usePresetAnchorPosition = true;
    settings.presetAnchor = Engine::Ref<Engine::SceneObject>(anchor);
    MInput& manager = rig.Start(settings);
    EXPECT_TRUE(manager.StaticJoystickUsePresetAnchorPosition());
    EXPECT_EQ(manager.StaticJoystickInputStartPoint.Value(), glm::vec2(200.f, 200.f));

    // The press alone gives a value, with no drag: it is 80 px to the right of the anchor at 200,
    // which makes 0.5.
    rig.Press({280.f, 200.f});
    EXPECT_TRUE(manager.StaticJoystickInputActive.Value()) << "active from the press";
    EXPECT_NEAR(manager.CurrentStaticJoystickInput.Value().x, 0.5f, TOLERANCE);
    rig.Release();
    EXPECT_FALSE(manager.StaticJoystickInputActive.Value());
}

// The value holds the movement of the latest drag event only and is cleared by a frame without
// one.
TEST(MInputTest, PointerMovementIsPublishedPerDragAndFallsToZeroWhenThePointerRests) {
    InputRig rig;
    MInput& manager = rig.Start();
    rig.Press({100.f, 100.f});
    // The event that begins the drag publishes no movement. Its 60 px are not lost, as the next
    // drag reports everything since the press: 190 - 100 = 90.
    rig.MoveTo({160.f, 100.f}, 1); // begin drag only
    EXPECT_EQ(manager.CurrentPointerMovement.Value(), glm::vec2(0.f));
    rig.MoveTo({190.f, 120.f}, 1);
    EXPECT_EQ(manager.CurrentPointerMovement.Value(), glm::vec2(90.f, 20.f)) << "since the press";
    rig.MoveTo({200.f, 120.f}, 1);
    EXPECT_EQ(manager.CurrentPointerMovement.Value(), glm::vec2(10.f, 0.f));
    rig.host.Step();
    EXPECT_EQ(manager.CurrentPointerMovement.Value(), glm::vec2(0.f)) << "10 ms without a drag";
    // After the rest the movement is counted from the last position, 230 - 200 = 30, and not from
    // the press.
    rig.MoveTo({230.f, 120.f}, 1);
    EXPECT_EQ(manager.CurrentPointerMovement.Value(), glm::vec2(30.f, 0.f));
    rig.Release();
    EXPECT_EQ(manager.CurrentPointerMovement.Value(), glm::vec2(0.f));
}

// The subscriptions below are made in another order than the journal expects, so the order checked
// is the one in which the manager raises its signals.
TEST(MInputTest, HandlersOfOneEventRunInBindingOrderAndRawEventsCarryPositions) {
    InputRig rig;
    MInput& manager = rig.Start();
    rig.Note(manager.OnHoldStarted, "HoldStarted");
    rig.Note(manager.OnTap, "Tap");
    rig.Note(manager.OnLeftTap, "LeftTap");
    manager.OnHoldReleased.Subscribe([&rig](float) { rig.journal.push_back("HoldReleased"); }).AddTo(rig.bag);
    rig.Note(manager.OnPointerDown, "Down");
    rig.Note(manager.OnPointerUp, "Up");
    rig.Note(manager.OnDragBegin, "DragBegin");
    rig.Note(manager.OnDrag, "Drag");
    rig.Note(manager.OnDragEnd, "DragEnd");
    rig.Note(manager.DragMovement, "Movement");

    rig.Press({100.f, 100.f});
    rig.MoveTo({150.f, 100.f}, 1);
    rig.MoveTo({170.f, 110.f}, 1);
    rig.MoveTo({200.f, 110.f}, 1);
    rig.Release();

    // On release the hold ends first, then the taps follow, and the raw up and drag end events
    // come last. A press that dragged still counts as a tap here. The first Movement is measured
    // from where the drag began, (150,100), not from the press.
    EXPECT_EQ(rig.journal,
              (std::vector<std::string>{"HoldStarted", "Down(100,100)", "DragBegin(150,100)", "Drag(170,110)",
                                        "Movement(20,10)", "Drag(200,110)", "Movement(30,0)", "HoldReleased", "Tap",
                                        "LeftTap", "Up(200,110)", "DragEnd(200,110)"}));
}

// Builds the host directly, as InputRig would supply an image. The empty reference must give
// exactly one error and must not keep the manager from being found.
TEST(MInputTest, WithoutAnInputImageItLogsAnErrorAndStillRegisters) {
    Testing::EngineHost host;
    auto* manager = Engine::SceneObject::Create("MInput")->AddComponent<MInput>(Engine::Ref<Engine::Graphic>());
    host.Step();
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "No input image is assigned"), 1u);
    EXPECT_EQ(Bramblekit::Core::ManagersCore::Managers::Resolve<MInput>(), manager);
}

} // namespace
