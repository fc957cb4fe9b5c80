// Disposable bags and handles tied to scene objects.
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/reactive/DisposableBag.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Disposable;
using Engine::DisposableBag;

class DisposableBagTest : public ::testing::Test {
protected:
    int disposed = 0;

    Disposable Counted() {
        // The action points back at the fixture, so a handle must not outlive the test. Handles
        // and bags local to a test body are gone before the fixture is.
        return Disposable::Create([this] { ++disposed; });
    }
};

TEST_F(DisposableBagTest, ACreatedHandleRunsItsActionOnceAndAnEmptyFunctionNothing) {
    Disposable counted = Counted();
    counted.Dispose();
    counted.Dispose();
    EXPECT_EQ(disposed, 1);
    EXPECT_FALSE(counted.IsActive());

    // Calling an empty std::function throws, so the handle has to check for one before it runs its
    // action.
    Disposable empty = Disposable::Create(std::function<void()>());
    EXPECT_TRUE(empty.IsActive());
    EXPECT_NO_THROW(empty.Dispose());
}

TEST_F(DisposableBagTest, ClearDisposesTheContentsAndKeepsTheBagUsable) {
    DisposableBag bag;
    // The bag takes over the handle. The temporary dies at the end of this line without running
    // the action, as the unchanged count after the later add shows.
    Counted().AddTo(bag);
    Counted().AddTo(bag);

    bag.Clear();
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(bag.Count(), 0u);

    Counted().AddTo(bag);
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(bag.Count(), 1u);
}

TEST_F(DisposableBagTest, AnythingAddedAfterDisposeIsDisposedAtOnce) {
    DisposableBag bag;
    Counted().AddTo(bag);

    bag.Dispose();
    // A second Dispose has nothing left to run, so the count stays at 1.
    bag.Dispose();
    EXPECT_EQ(disposed, 1);

    // A disposed bag stays closed, unlike a cleared one: it disposes the newcomer instead of
    // storing it.
    Counted().AddTo(bag);
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(bag.Count(), 0u);
}

TEST_F(DisposableBagTest, ItemMayAddToTheBagWhileItIsCleared) {
    DisposableBag bag;
    Disposable::Create([&] { Counted().AddTo(bag); }).AddTo(bag);

    // Clear disposes only what the bag held when it began. The handle added by the running action
    // survives, which leaves one item and no counted disposal.
    bag.Clear();

    EXPECT_EQ(disposed, 0);
    EXPECT_EQ(bag.Count(), 1u);
}

TEST_F(DisposableBagTest, AClearInsideAClearDisposesEachItemOnceAndTheBagGoesOn) {
    // The bag reuses its buffers from one clear to the next; a clear started by a disposal
    // must still see what that disposal added, and the outer clear what it had taken out.
    DisposableBag bag;
    for (int round = 0; round < 3; ++round) {
        Disposable::Create([&] {
            Counted().AddTo(bag);
            bag.Clear();
        }).AddTo(bag);
        // Sits behind the nesting item, so it is still waiting in the outer clear while the inner
        // one runs. Each round disposes the item added inside, then this one, hence two per round.
        Counted().AddTo(bag);

        bag.Clear();

        EXPECT_EQ(disposed, 2 * (round + 1));
        EXPECT_EQ(bag.Count(), 0u);
    }
    Counted().AddTo(bag);
    EXPECT_EQ(bag.Count(), 1u);
    bag.Dispose();
    // Three rounds of two, plus the item left for the final Dispose.
    EXPECT_EQ(disposed, 7);
}

TEST_F(DisposableBagTest, ReassigningAHandleDisposesWhatItHeld) {
    Disposable handle = Counted();
    // The new handle is made first, then the assignment disposes the old one. Only the first
    // action has run by the next check.
    handle = Counted();
    EXPECT_EQ(disposed, 1);
    handle = Disposable();
    EXPECT_EQ(disposed, 2);
}

class AddToObjectTest : public DisposableBagTest {
protected:
    Testing::EngineHost host;
    // Declared after the host, so it is created once the host exists.
    Engine::SceneObject* object = Engine::SceneObject::Create("Owner");
};

TEST_F(AddToObjectTest, HandleTiedToAnObjectIsDisposedWhenTheObjectIsDestroyed) {
    Counted().AddTo(*object);
    Counted().AddTo(*object);
    host.Step();
    EXPECT_EQ(disposed, 0);

    Engine::Object::Destroy(object);

    // Checked without another frame: Destroy must release tied handles at once, even if the object
    // itself is freed later.
    EXPECT_EQ(disposed, 2);
}

TEST_F(AddToObjectTest, ObjectThatWasNeverActiveDisposesWhenFreed) {
    // Switched off before the child is created, so the child is never active and cannot rely on a
    // change from active to inactive to release its handle.
    object->SetActive(false);
    Engine::SceneObject* child = Engine::SceneObject::Create("Child", object);
    Counted().AddTo(*child);

    Engine::Object::DestroyImmediate(object);

    EXPECT_EQ(disposed, 1);
}

TEST_F(AddToObjectTest, HandleTiedToADestroyedObjectIsDisposedAtOnce) {
    Engine::Object::Destroy(object);

    // No frame runs after Destroy, so the object can still be reached here. It must refuse to keep
    // a handle that nothing would release later.
    Counted().AddTo(*object);

    EXPECT_EQ(disposed, 1);
}

} // namespace
