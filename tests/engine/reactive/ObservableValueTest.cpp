// Observable values: replay on subscribe, no notification for an equal value, read-only views.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/ObservableValue.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Disposable;
using Engine::ObservableValue;

class ObservableValueTest : public ::testing::Test {
protected:
    // Fixture state is rebuilt for each test, so a test that calls Watch(value) first finds the
    // replayed 3 at the head of seen.
    ObservableValue<int> value{3};
    std::vector<int> seen;

    // The caller must keep the returned handle, since dropping it ends the subscription. The
    // handler writes to seen through this, which holds because the tests keep their handles as
    // locals that go before the fixture does.
    Disposable Watch(const Engine::ReadOnlyObservableValue<int>& view) {
        return view.Subscribe([this](int v) { seen.push_back(v); });
    }
};

TEST_F(ObservableValueTest, SubscriberGetsTheCurrentValueAtOnceThenEachChange) {
    Disposable watch = Watch(value);
    value.SetValue(4);
    value.SetValue(5);

    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5}));
}

TEST_F(ObservableValueTest, SettingAnEqualValueNotifiesNobody) {
    Disposable watch = Watch(value);
    // 3 is already held, so seen gets nothing beyond the replay. The first 4 is a change and is
    // recorded; the second is not.
    value.SetValue(3);
    value.SetValue(4);
    value.SetValue(4);

    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
}

TEST_F(ObservableValueTest, ForcedNotificationReachesSubscribersEvenForAnEqualValue) {
    Disposable watch = Watch(value);
    value.SetValueAndForceNotify(3);

    EXPECT_EQ(seen, (std::vector<int>{3, 3}));
}

TEST_F(ObservableValueTest, ReadOnlyViewFollowsTheValueAndOutlivesIt) {
    Engine::ReadOnlyObservableValue<int> view;
    {
        ObservableValue<int> scoped(1);
        // The view is assigned from an inner object but declared outside its scope, so the reads
        // after the block prove that the last value, 2, does not depend on scoped being alive.
        view = scoped.AsReadOnly();
        Disposable watch = Watch(view);
        scoped.SetValue(2);
        EXPECT_EQ(view.Value(), 2);
    }

    EXPECT_EQ(view.Value(), 2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(ObservableValueTest, ValueSetDuringTheReplayReachesTheNewSubscriber) {
    // The replay runs inside Subscribe, before watch is assigned. Setting 10 there must still
    // reach this handler, and the test for 3 keeps the nested call from setting the value again.
    Disposable watch = value.Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 3) {
            value.SetValue(10);
        }
    });

    EXPECT_EQ(seen, (std::vector<int>{3, 10}));
}

TEST_F(ObservableValueTest, StateAHandlerKeepsCarriesOverFromTheReplay) {
    // The counter lives in the closure. If the replay ran on a separate copy of the handler, the
    // later change would count from zero again and seen would be {1, 1}.
    Disposable watch = value.Subscribe([this, calls = 0](int) mutable { seen.push_back(++calls); });
    value.SetValue(4);

    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(ObservableValueTest, ValueSetByASubscriberSupersedesTheRestOfTheDispatch) {
    // The first subscriber clamps the value: later subscribers see only the clamped value.
    Disposable clamp = value.Subscribe([&](int v) {
        if (v > 5) {
            value.SetValue(5);
        }
    });
    Disposable watch = Watch(value);
    // The clamp runs first and sets 5 from inside the dispatch of 9. Watch receives 5 from that
    // nested dispatch, and the outer one must then not deliver the stale 9.
    value.SetValue(9);

    EXPECT_EQ(value.Value(), 5);
    EXPECT_EQ(seen, (std::vector<int>{3, 5}));
}

TEST(ObservableRefValueTest, ClearingAHandleToADestroyedObjectNotifies) {
    Testing::EngineHost host;
    Engine::SceneObject* object = Engine::SceneObject::Create("Held");
    ObservableValue<Engine::Ref<Engine::SceneObject>> held{Engine::Ref<Engine::SceneObject>(object)};
    int notified = 0;
    Disposable watch = held.Subscribe([&](const Engine::Ref<Engine::SceneObject>&) { ++notified; });
    Engine::Object::DestroyImmediate(object);

    // The object is gone but held still stores its handle, so assigning null has to count as a
    // change even though neither side refers to a living object.
    held.SetValue(nullptr);

    EXPECT_EQ(notified, 2); // the replay, then the change to empty
    EXPECT_EQ(held.Value().Life(), nullptr);
}

} // namespace
