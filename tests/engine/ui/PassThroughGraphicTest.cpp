/*
 * Checks that a PassThroughGraphic lets its object see presses and drags without taking taps away
 * from what lies beneath. The fixture lays one over a box in the world and gives both an event
 * trigger: the graphic's notes go to one list and the box's clicks to another. Each test sends
 * input through the host and compares the two lists or the graphic's alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/PassThroughGraphic.h"

#include "tests/support/EngineHost.h"
#include "tests/support/PointerScene.h"
#include "tests/support/UiCanvas.h"

namespace {

using Engine::PointerEventType;

// A full-screen pass-through graphic on a canvas above a box collider; its object records the
// events it sees with an event trigger.
class PassThroughGraphicTest : public ::testing::Test {
protected:
    PassThroughGraphicTest() {
        box = scene.Box("Box", {0.f, 0.f, 0.f});
        auto* boxTrigger = box->AddComponent<Engine::EventTrigger>();
        boxTrigger->AddEntry(PointerEventType::PointerClick, [this](auto&) { boxEvents.push_back("Click"); });
        Engine::SceneObject* input = canvas.Add("Input", Engine::Rect{0.f, 0.f, 540.f, 960.f});
        input->AddComponent<Engine::PassThroughGraphic>();
        auto* trigger = input->AddComponent<Engine::EventTrigger>();
        // PointerClick is left out, so the list cannot tell whether the graphic is sent one; the
        // click is checked on the box instead. The names are string literals, so capturing the
        // bare pointer is enough.
        for (auto [type, name] : {std::pair{PointerEventType::PointerDown, "Down"},
                                  {PointerEventType::PointerUp, "Up"},
                                  {PointerEventType::BeginDrag, "BeginDrag"},
                                  {PointerEventType::Drag, "Drag"},
                                  {PointerEventType::EndDrag, "EndDrag"}}) {
            trigger->AddEntry(type, [this, name](auto&) { seen.push_back(name); });
        }
        host.Step();
    }

    Testing::EngineHost host;
    Testing::PointerScene scene;
    Testing::UiCanvas canvas;
    Engine::SceneObject* box;
    std::vector<std::string> seen;
    std::vector<std::string> boxEvents;
};

// One tap is seen twice: the graphic notes its Down and Up, and the box below still gets a full
// Click.
TEST_F(PassThroughGraphicTest, SeesATapWhileTheTapGoesOnToTheWorldBelow) {
    host.Tap(scene.ScreenOf(box));

    EXPECT_EQ(seen, (std::vector<std::string>{"Down", "Up"}));
    EXPECT_EQ(boxEvents, (std::vector<std::string>{"Click"}));
}

TEST_F(PassThroughGraphicTest, SeesTheWholeDragOfAPressOnIt) {
    // Three moves of about 67 each: the first is already past the drag threshold and begins the
    // drag, which leaves two Drag events.
    host.Drag({100.f, 100.f}, {100.f, 300.f}, 3);

    EXPECT_EQ(seen, (std::vector<std::string>{"Down", "BeginDrag", "Drag", "Drag", "Up", "EndDrag"}));
}

TEST_F(PassThroughGraphicTest, SeesNothingOnADisabledCanvas) {
    canvas.Canvas().SetEnabled(false);
    host.Tap(scene.ScreenOf(box));

    EXPECT_TRUE(seen.empty());
    // The box still gets its click, which shows that the tap was delivered and that the empty list
    // is due to the disabled canvas.
    EXPECT_EQ(boxEvents.size(), 1u);
}

} // namespace
