/*
 * Checks EventTrigger, which runs callbacks registered per event type on the object it sits on.
 * The fixture puts one trigger on a box, and callbacks made by Note write to a journal when real
 * taps and drags reach that box. The tests cover the order of callbacks, removal, changes made
 * while an event is running, and how the trigger keeps events from its ancestors.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerHandlers.h"

#include "tests/support/EngineHost.h"
#include "tests/support/PointerScene.h"

namespace {

using Engine::EventTrigger;
using Engine::PointerEventData;
using Engine::PointerEventType;
using Journal = std::vector<std::string>;

class EventTriggerTest : public ::testing::Test {
protected:
    EventTriggerTest() {
        box = scene.Box("Box", {0, 0, 0});
        trigger = box->AddComponent<EventTrigger>();
        at = scene.ScreenOf(box);
    }

    // The text is captured by value, so the callback can outlive the argument; the journal is
    // reached through the fixture.
    EventTrigger::Callback Note(std::string text) {
        return [this, text](PointerEventData&) { journal.push_back(text); };
    }

    Journal journal;
    Testing::EngineHost host;
    Testing::PointerScene scene;
    Engine::SceneObject* box = nullptr;
    EventTrigger* trigger = nullptr;
    glm::vec2 at{0.f};
};

// Entries are added out of event order on purpose: the sequence of events decides when a type
// runs, and the order of adding matters only within a type, as with the two clicks. The drag moves
// 20 at a time, so the first move begins it and the second gives the one Drag.
TEST_F(EventTriggerTest, RunsTheEntriesOfEachEventTypeInTheOrderAdded) {
    trigger->AddEntry(PointerEventType::PointerClick, Note("click 1"));
    trigger->AddEntry(PointerEventType::BeginDrag, Note("begin drag"));
    trigger->AddEntry(PointerEventType::PointerDown, Note("down"));
    trigger->AddEntry(PointerEventType::PointerClick, Note("click 2"));
    trigger->AddEntry(PointerEventType::EndDrag, Note("end drag"));
    trigger->AddEntry(PointerEventType::PointerUp, Note("up"));
    trigger->AddEntry(PointerEventType::Drag, Note("drag"));
    host.Drag(at, at + glm::vec2(0, 40), 2);
    EXPECT_EQ(journal, (Journal{"down", "begin drag", "drag", "up", "click 1", "click 2", "end drag"}));
}

TEST_F(EventTriggerTest, RemovingAnEventTypeLeavesTheOthers) {
    trigger->AddEntry(PointerEventType::PointerClick, Note("click 1"));
    trigger->AddEntry(PointerEventType::PointerClick, Note("click 2"));
    trigger->AddEntry(PointerEventType::Drag, Note("drag"));
    trigger->AddEntry(PointerEventType::Drag, {}); // an empty callback adds nothing
    trigger->RemoveEntries(PointerEventType::PointerClick);
    EXPECT_EQ(trigger->EntryCount(), 1u);
    EXPECT_EQ(trigger->EntryCount(PointerEventType::Drag), 1u);
    EXPECT_EQ(trigger->EntryCount(PointerEventType::PointerClick), 0u);
    // A tap never drags, so the remaining Drag entry stays silent and a note here could only come
    // from a removed click entry.
    host.Tap(at);
    EXPECT_TRUE(journal.empty());
    trigger->ClearEntries();
    EXPECT_EQ(trigger->EntryCount(), 0u);
}

TEST_F(EventTriggerTest, EntriesChangedDuringAnEventApplyFromTheNextOne) {
    // The first click swaps its own entry for a new one and removes the entry after it.
    trigger->AddEntry(PointerEventType::PointerClick, [this](PointerEventData&) {
        journal.push_back("first");
        // Takes out both click entries, including the one now running. The lambda still uses its
        // captured this on the next line, so its callback has to stay alive until it returns.
        trigger->RemoveEntries(PointerEventType::PointerClick);
        trigger->AddEntry(PointerEventType::PointerClick, Note("replacement"));
    });
    trigger->AddEntry(PointerEventType::PointerClick, Note("removed before it ran"));
    EXPECT_EQ(trigger->EntryCount(PointerEventType::PointerClick), 2u);
    host.Tap(at);
    // The removed second entry did not run, and neither did the replacement, which was added
    // during the same event.
    EXPECT_EQ(journal, (Journal{"first"}));
    EXPECT_EQ(trigger->EntryCount(PointerEventType::PointerClick), 1u);
    host.Tap(at);
    EXPECT_EQ(journal, (Journal{"first", "replacement"}));
}

// The trigger has no entries at all, yet while enabled it takes the click and the parent counts
// none. Disabled, it is passed over and the same tap reaches the parent.
TEST_F(EventTriggerTest, TakesEveryEventKindSoNothingBubblesPastIt) {
    class ParentClicks final : public Engine::Component, public Engine::IPointerClickHandler {
    public:
        void OnPointerClick(PointerEventData&) override { ++clicks; }
        int clicks = 0;
    };
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    box->SetParent(parent);
    auto* parentClicks = parent->AddComponent<ParentClicks>();
    host.Tap(at);
    EXPECT_EQ(parentClicks->clicks, 0);
    trigger->SetEnabled(false);
    host.Tap(at);
    EXPECT_EQ(parentClicks->clicks, 1);
}

} // namespace
