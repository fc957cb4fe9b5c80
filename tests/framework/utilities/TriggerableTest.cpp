/*
 * Checks a component that attaches callbacks and signals to pointer events on its object. It
 * stores its entries in the object's EventTrigger, so the tests check both the entry count there
 * and what happens when real taps and drags reach the box. Handlers write their names into a
 * shared journal, which shows which ones ran and in what order. The cases cover adding, replacing,
 * removing and clearing entries, as well as losing the EventTrigger itself.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/DisposableBag.h"

#include "framework/utilities/Triggerable.h"

#include "tests/support/EngineHost.h"
#include "tests/support/PointerScene.h"

namespace {

using Bramblekit::Utilities::Triggerable;
using Engine::EventTrigger;
using Engine::PointerEventData;
using Engine::PointerEventType;
using Journal = std::vector<std::string>;

// A box under the camera with a Triggerable (and no event trigger of its own yet); taps and
// drags on it are real pointer input.
class TriggerableTest : public ::testing::Test {
protected:
    TriggerableTest() {
        box = scene.Box("Box", {0, 0, 0});
        triggerable = box->AddComponent<Triggerable>();
        at = scene.ScreenOf(box);
    }

    // The returned callback owns its text but points back at the fixture for the journal, so it
    // must not run after the fixture is gone.
    Triggerable::Callback Note(std::string text) {
        return [this, text = std::move(text)](PointerEventData&) { journal.push_back(text); };
    }
    // Looked up afresh on each call, because a test may destroy the trigger and have another take
    // its place. It is null until something adds one.
    EventTrigger* Trigger() const { return box->GetComponent<EventTrigger>(); }
    void Flick() { host.Drag(at, at + glm::vec2(40, 0), 2); }

    Testing::EngineHost host;
    Testing::PointerScene scene;
    Engine::SceneObject* box = nullptr;
    Triggerable* triggerable = nullptr;
    glm::vec2 at{0.f};
    Journal journal;
};

TEST_F(TriggerableTest, CallbacksAndSignalsOfOneTypeRunInTheOrderAddedWithTheEvent) {
    Triggerable::PointerSignal clicked;
    // Declared after the signal and so destroyed before it, which ends the subscription while the
    // signal still exists.
    Engine::DisposableBag bag;
    glm::vec2 signalled{-1.f};
    clicked
        .Subscribe([&](const PointerEventData& eventData) {
            journal.push_back("signal");
            signalled = eventData.position;
        })
        .AddTo(bag);
    triggerable->SetTrigger(PointerEventType::PointerClick, Note("callback"));
    triggerable->SetTrigger(PointerEventType::PointerClick, &clicked);
    triggerable->SetTrigger(PointerEventType::PointerDown, Note("down"));
    host.Tap(at);
    // The down handler was added last but runs first, because the press comes before the click.
    // Order of adding only counts among entries of one type.
    EXPECT_EQ(journal, (Journal{"down", "callback", "signal"}));
    EXPECT_EQ(signalled, at);
}

TEST_F(TriggerableTest, MissingHandlersAddNothing) {
    triggerable->SetTrigger(PointerEventType::PointerClick, Note("replaced"));
    triggerable->SetTrigger(PointerEventType::PointerClick, Triggerable::Callback{});
    // The cast picks the overload that takes a signal; a bare nullptr could also turn into an
    // empty callback.
    triggerable->SetTrigger(PointerEventType::BeginDrag, static_cast<Triggerable::PointerSignal*>(nullptr));
    // Only the first call added an entry: the empty callback neither replaced it nor added one of
    // its own, and the null signal was skipped.
    EXPECT_EQ(Trigger()->EntryCount(), 1u);
    // Replacing with nothing still removes what was there.
    triggerable->ReplaceTrigger(PointerEventType::PointerClick, Triggerable::Callback{});
    EXPECT_EQ(Trigger()->EntryCount(), 0u);
}

TEST_F(TriggerableTest, RemoveTriggerDropsEveryEntryOfItsTypeAndNoOther) {
    triggerable->SetTrigger(PointerEventType::PointerClick, Note("click 1"));
    triggerable->SetTrigger(PointerEventType::PointerClick, Note("click 2"));
    triggerable->SetTrigger(PointerEventType::BeginDrag, Note("begin drag"));
    triggerable->RemoveTrigger(PointerEventType::PointerClick);
    EXPECT_EQ(Trigger()->EntryCount(), 1u);
    EXPECT_EQ(Trigger()->EntryCount(PointerEventType::BeginDrag), 1u);
    Flick(); // the release after the drag is also a click on the box
    // The gesture raises both events, so a journal without a click shows that both click entries
    // are gone.
    EXPECT_EQ(journal, (Journal{"begin drag"}));
}

TEST_F(TriggerableTest, ReplaceTriggerLeavesOnlyTheNewEntryOfThatType) {
    triggerable->SetTrigger(PointerEventType::PointerClick, Note("old 1"));
    triggerable->SetTrigger(PointerEventType::PointerClick, Note("old 2"));
    triggerable->SetTrigger(PointerEventType::PointerUp, Note("up"));
    triggerable->ReplaceTrigger(PointerEventType::PointerClick, Note("new"));
    host.Tap(at);
    // The release is reported before the click, and its entry was not touched by the replacement.
    EXPECT_EQ(journal, (Journal{"up", "new"}));
}

TEST_F(TriggerableTest, ResettingOrDestroyingClearsEveryEntry) {
    // Destruction has to come last, because the first round still needs the component for the
    // second to find.
    const std::vector<std::pair<const char*, std::function<void(Triggerable&)>>> clears{
        {"ResetTriggers", [](Triggerable& t) { t.ResetTriggers(); }},
        {"destroyed", [](Triggerable& t) { Engine::Object::DestroyImmediate(&t); }},
    };
    for (const auto& [name, clear] : clears) {
        SCOPED_TRACE(name);
        auto* subject = box->GetComponent<Triggerable>();
        subject->SetTrigger(PointerEventType::PointerClick, Note("click"));
        subject->SetTrigger(PointerEventType::BeginDrag, Note("begin drag"));
        clear(*subject);
        // The EventTrigger outlives the Triggerable, so entries left behind would still fire on
        // the next gesture.
        EXPECT_EQ(Trigger()->EntryCount(), 0u);
        Flick();
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(TriggerableTest, UsesTheObjectsTriggerAndFindsANewOneWhenItIsGone) {
    EventTrigger* own = box->AddComponent<EventTrigger>();
    own->AddEntry(PointerEventType::PointerClick, Note("own"));
    triggerable->SetTrigger(PointerEventType::PointerClick, Note("bound"));
    // An existing trigger is reused and no second one is added, so both handlers end up in the
    // same list.
    EXPECT_EQ(box->GetComponents<EventTrigger>().size(), 1u);
    EXPECT_EQ(own->EntryCount(), 2u);

    Engine::Object::DestroyImmediate(own);
    // The component must notice that the trigger it used before is gone and obtain another.
    triggerable->SetTrigger(PointerEventType::PointerClick, Note("rebound"));
    ASSERT_NE(Trigger(), nullptr);
    host.Tap(at);
    // The earlier two handlers vanished with the old trigger and are not carried over.
    EXPECT_EQ(journal, (Journal{"rebound"}));
}

} // namespace
