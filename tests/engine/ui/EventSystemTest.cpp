/*
 * Feeds pointer input to the engine and checks which objects hear of it, in what order and with
 * what data. Downs, moves and ups are queued on the current EventSystem under a pointer id and are
 * delivered when the host steps a frame. Recorders on the target objects write to one journal
 * owned by the fixture, so the order of events across objects can be compared as well. A table of
 * sequences covers taps, drags and second fingers; the tests after it cover the choice of target,
 * bubbling, and handlers that destroy their object or queue more input.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

#include "tests/support/EngineHost.h"
#include "tests/support/PointerScene.h"

namespace {

using Engine::PointerEventData;
using Engine::SceneObject;
using Journal = std::vector<std::string>;

// Writes "Object.Event" for every pointer event its object receives, and keeps the events.
class PointerRecorder final : public Engine::Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IPointerClickHandler,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler {
public:
    explicit PointerRecorder(Journal& journal) : _journal(&journal) {}
    void OnPointerDown(PointerEventData& e) override { Record("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Record("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Record("Click", e); }
    void OnBeginDrag(PointerEventData& e) override { Record("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Record("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Record("EndDrag", e); }

    std::vector<PointerEventData> events;

private:
    // The event is copied because the handler gets it by reference, so later changes to it do not
    // reach the stored one. With a single recorder in the scene, events[i] and journal[i] describe
    // the same event.
    void Record(const char* what, const PointerEventData& e) {
        _journal->push_back(GetName() + "." + what);
        events.push_back(e);
    }
    Journal* _journal;
};

// A host, the pointer scene on it, and a journal of the events received.
class PointerFixture : public ::testing::Test {
protected:
    SceneObject* Box(const std::string& name, glm::vec3 position, SceneObject* parent = nullptr) {
        return scene.Box(name, position, parent);
    }
    PointerRecorder* Recorded(SceneObject* object) { return object->AddComponent<PointerRecorder>(journal); }
    glm::vec2 ScreenOf(SceneObject* object) const { return scene.ScreenOf(object); }
    static Engine::EventSystem& Events() { return Engine::EventSystem::Current(); }

    // Declared before the host and the scene so that it is destroyed after them: recorders keep a
    // bare pointer to it.
    Journal journal;
    Testing::EngineHost host;
    Testing::PointerScene scene;
};

// Two targets side by side, A on the left and B on the right, with empty space above them.
struct SequenceCase {
    const char* name;
    std::function<void(Testing::EngineHost&, glm::vec2 a, glm::vec2 b, glm::vec2 empty)> act;
    Journal expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SequenceCase. Without it a failing case is printed as raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << c.name;
}

class PointerSequenceTest : public PointerFixture, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(PointerSequenceTest, SendsEventsInOrder) {
    SceneObject* a = Box("A", {-1.5f, 0, 0});
    SceneObject* b = Box("B", {1.5f, 0, 0});
    Recorded(a);
    Recorded(b);
    // The empty point lies 300 above A on the screen, clear of both boxes.
    GetParam().act(host, ScreenOf(a), ScreenOf(b), ScreenOf(a) + glm::vec2(0, 300));
    EXPECT_EQ(journal, GetParam().expected);
}

// Steps a frame after queuing, so the press is delivered before the next input is queued. Calling
// the EventSystem directly instead leaves several inputs to share a frame.
void Press(Testing::EngineHost& host, int id, glm::vec2 at) {
    Engine::EventSystem::Current().PointerDown(id, at);
    host.Step();
}
void Release(Testing::EngineHost& host, int id, glm::vec2 at) {
    Engine::EventSystem::Current().PointerUp(id, at);
    host.Step();
}

// The move that passes the drag threshold sends BeginDrag in place of Drag. In DragPastThreshold,
// 30 in 5 steps puts the pointer 6, 12, 18, 24 and 30 from the press: 6 is within the threshold of
// 10, 12 begins the drag, and the last three give the three Drag events. On release Up comes
// first, then Click if the pointer is over the pressed object, then EndDrag.
const SequenceCase SEQUENCES[] = {
    {"Tap", [](auto& host, auto a, auto, auto) { host.Tap(a); }, {"A.Down", "A.Up", "A.Click"}},
    {"MouseClickIsAPointerLikeATouch",
     [](auto& host, auto a, auto, auto) { host.Tap(a, Engine::EventSystem::MOUSE_POINTER_ID); },
     {"A.Down", "A.Up", "A.Click"}},
    {"TapOnNothing", [](auto& host, auto, auto, auto empty) { host.Tap(empty); }, {}},
    {"DragPastThreshold",
     [](auto& host, auto a, auto, auto) { host.Drag(a, a + glm::vec2(30, 0), 5); },
     {"A.Down", "A.BeginDrag", "A.Drag", "A.Drag", "A.Drag", "A.Up", "A.Click", "A.EndDrag"}},
    {"MoveOfExactlyTheThresholdIsNoDrag",
     [](auto& host, auto a, auto, auto) { host.Drag(a, a + glm::vec2(0, 10), 1); },
     {"A.Down", "A.Up", "A.Click"}},
    {"ReleasedOverAnotherObjectHasNoClick",
     [](auto& host, auto a, auto b, auto) { host.Drag(a, b, 2); },
     {"A.Down", "A.BeginDrag", "A.Drag", "A.Up", "A.EndDrag"}},
    {"ReleasedOverNothingHasNoClick",
     [](auto& host, auto a, auto, auto empty) { host.Drag(a, empty, 1); },
     {"A.Down", "A.BeginDrag", "A.Up", "A.EndDrag"}},
    {"DraggedAwayAndBackStillClicks",
     [](auto& host, auto a, auto b, auto) {
         Press(host, 0, a);
         // Both moves wait in the queue until Release steps the frame, and they are not merged:
         // the first begins the drag and the second is a Drag. Merged, they would come to no
         // movement at all and BeginDrag would be missing.
         Engine::EventSystem::Current().PointerMove(0, b);
         Engine::EventSystem::Current().PointerMove(0, a);
         Release(host, 0, a);
     },
     {"A.Down", "A.BeginDrag", "A.Drag", "A.Up", "A.Click", "A.EndDrag"}},
    {"SecondFingerIgnoredWithoutMultiTouch",
     [](auto& host, auto a, auto b, auto) {
         // Pointer 1 goes down while pointer 0 is still held, so its press is dropped, and its
         // release then has nothing to end. B stays silent, and A's own sequence goes on
         // undisturbed.
         Engine::Application::SetMultiTouchEnabled(false);
         Press(host, 0, a);
         Press(host, 1, b);
         Release(host, 1, b);
         Release(host, 0, a);
     },
     {"A.Down", "A.Up", "A.Click"}},
    {"SecondFingerTrackedWithMultiTouch",
     [](auto& host, auto a, auto b, auto) {
         // Nothing here turns multi-touch on, so the expected events depend on it being on when
         // the case starts, even after a case that switched it off.
         Press(host, 0, a);
         Press(host, 1, b);
         Release(host, 1, b);
         Release(host, 0, a);
     },
     {"A.Down", "B.Down", "B.Up", "B.Click", "A.Up", "A.Click"}},
    {"FirstFingerUpFreesTheSlotWithoutMultiTouch",
     [](auto& host, auto a, auto b, auto) {
         Engine::Application::SetMultiTouchEnabled(false);
         // The slot belongs to whichever pointer is down, not to id 0: once the first tap is
         // released, a press with id 1 is accepted.
         host.Tap(a, 0);
         host.Tap(b, 1);
     },
     {"A.Down", "A.Up", "A.Click", "B.Down", "B.Up", "B.Click"}},
};

// Case names become part of the test names, so they must be unique and hold just letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Sequences, PointerSequenceTest, ::testing::ValuesIn(SEQUENCES),
                         [](const auto& param) { return std::string(param.param.name); });

class EventSystemTest : public PointerFixture {};

TEST_F(EventSystemTest, DragEventsCarryTheMovementSinceThePreviousEvent) {
    SceneObject* a = Box("A", {0, 0, 0});
    PointerRecorder* recorder = Recorded(a);
    const glm::vec2 from = ScreenOf(a);
    // Steps of (6, 2): the threshold is passed on the second move, whose delta is one step.
    host.Drag(from, from + glm::vec2(24, 8), 4);
    ASSERT_EQ(journal, (Journal{"A.Down", "A.BeginDrag", "A.Drag", "A.Drag", "A.Up", "A.Click", "A.EndDrag"}));
    const auto& events = recorder->events;
    EXPECT_EQ(events[0].delta, glm::vec2(0, 0));
    // Entries 1 to 3 are BeginDrag and the two Drags. The first move sent no event but still
    // counts as the previous position, so BeginDrag carries (6, 2) and not the (12, 4) covered
    // since the press.
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_NEAR(events[i].delta.x, 6.f, 1e-3f) << journal[i];
        EXPECT_NEAR(events[i].delta.y, 2.f, 1e-3f) << journal[i];
        EXPECT_TRUE(events[i].dragging) << journal[i];
        EXPECT_EQ(events[i].pressPosition, from) << journal[i];
        EXPECT_EQ(events[i].pointerDrag.Get(), a) << journal[i];
    }
    EXPECT_NEAR(glm::distance(events[1].position, from + glm::vec2(12, 4)), 0.f, 1e-3f);
    EXPECT_EQ(events[4].pointerPress.Get(), a);
    EXPECT_EQ(events[4].pointerCurrentRaycast.object.Get(), a);
}

// Both boxes lie under the tapped point. Far is created first, so taking the first object made
// would give the wrong answer.
TEST_F(EventSystemTest, NearestHitTakesTheEvent) {
    Recorded(Box("Far", {0, 0, 4}));
    SceneObject* nearer = Box("Near", {0, 0, 1});
    Recorded(nearer);
    host.Tap(ScreenOf(nearer));
    EXPECT_EQ(journal, (Journal{"Near.Down", "Near.Up", "Near.Click"}));
}

TEST_F(EventSystemTest, HigherPriorityRaycasterIsInFront) {
    // Stands in for UI graphics: whatever the distance, its hit covers the colliders.
    class Overlay final : public Engine::IPointerRaycaster {
    public:
        explicit Overlay(SceneObject* target) : _target(target) {}
        // Priority is compared before distance: 10 puts this hit in front of the box although it
        // claims to be 1000 away.
        int SortPriority() const override { return 10; }
        void Raycast(glm::vec2, std::vector<Engine::RaycastResult>& results) override {
            Engine::RaycastResult hit;
            hit.object = _target;
            hit.distance = 1000.f;
            results.push_back(hit);
        }

    private:
        SceneObject* _target;
    };
    SceneObject* box = Box("Box", {0, 0, 0});
    Recorded(box);
    SceneObject* panel = SceneObject::Create("Panel");
    Recorded(panel);
    Overlay overlay(panel);
    // The overlay is a local registered by reference, so it has to be removed before the test
    // returns. The second tap also shows that the box gets its events back once the overlay is
    // gone.
    Events().AddRaycaster(overlay);
    host.Tap(ScreenOf(box));
    Events().RemoveRaycaster(overlay);
    host.Tap(ScreenOf(box));
    EXPECT_EQ(journal, (Journal{"Panel.Down", "Panel.Up", "Panel.Click", "Box.Down", "Box.Up", "Box.Click"}));
}

// Face takes the hit but has no handler, so the events climb to Parent and stop there. With
// Parent's recorder disabled they climb one level further, to Grandparent.
TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlingAncestor) {
    SceneObject* grandparent = SceneObject::Create("Grandparent");
    SceneObject* parent = SceneObject::Create("Parent", grandparent);
    SceneObject* face = Box("Face", {0, 0, 0}, parent);
    Recorded(grandparent);
    PointerRecorder* parentRecorder = Recorded(parent);
    host.Tap(ScreenOf(face));
    parentRecorder->SetEnabled(false);
    host.Tap(ScreenOf(face));
    EXPECT_EQ(journal, (Journal{"Parent.Down", "Parent.Up", "Parent.Click", "Grandparent.Down", "Grandparent.Up",
                                "Grandparent.Click"}));
}

TEST_F(EventSystemTest, PointerOutsideTheMainCamerasMaskHitsNothing) {
    SceneObject* box = Box("Box", {0, 0, 0});
    Recorded(box);
    box->SetLayer(3);
    // Takes out just the layer the box was moved to, so the ray would still find objects on other
    // layers.
    Events().GetPhysicsRaycaster().eventMask = Engine::LayerMask::Everything().Without(3);
    host.Tap(ScreenOf(box));
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, DestroyingThePressedObjectEndsItsSequence) {
    class SelfDestruct final : public Engine::Component, public Engine::IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { Engine::Object::Destroy(&GetSceneObject()); }
    };
    SceneObject* doomed = Box("Doomed", {0, 0, 0});
    doomed->AddComponent<SelfDestruct>();
    Recorded(doomed);
    const glm::vec2 at = ScreenOf(doomed);
    // The first move covers 20, enough to begin a drag, so an object that had survived its press
    // would record much more than Down.
    host.Drag(at, at + glm::vec2(40, 0), 2);
    // The recorder comes after the destroyer on the object, so it sees nothing at all.
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, InputQueuedByAHandlerWaitsForTheNextFrame) {
    class Echo final : public Engine::Component, public Engine::IPointerClickHandler {
    public:
        void OnPointerClick(PointerEventData& e) override {
            // Queues a second tap from the first click only; without the condition every click
            // would queue another.
            if (++clicks == 1) {
                Engine::EventSystem::Current().PointerDown(e.pointerId, e.position);
                Engine::EventSystem::Current().PointerUp(e.pointerId, e.position);
            }
        }
        int clicks = 0;
    };
    SceneObject* box = Box("Box", {0, 0, 0});
    auto* echo = box->AddComponent<Echo>();
    host.Tap(ScreenOf(box));
    // The Tap has finished, yet the queued down and up are still pending: they wait for the next
    // step even though they were added while events were being delivered.
    EXPECT_EQ(echo->clicks, 1);
    host.Step();
    EXPECT_EQ(echo->clicks, 2);
}

} // namespace
