// Signals: order of handlers, disposal, and what happens when handlers change the list or fire
// the signal while it is being dispatched.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/Signal.h"

namespace {

using Engine::Disposable;
using Engine::Signal;

class SignalTest : public ::testing::Test {
protected:
    Signal<int> signal;
    std::vector<std::string> calls;

    // Each call is logged as the name followed by the payload, so handler a fired with 1 logs
    // "a1". The name is captured by value because the argument may be a temporary.
    Disposable Record(const std::string& name) {
        return signal.Subscribe([this, name](int value) { calls.push_back(name + std::to_string(value)); });
    }
};

TEST_F(SignalTest, HandlersRunInSubscriptionOrderWithThePayload) {
    Disposable a = Record("a");
    Disposable b = Record("b");

    signal.Execute(1);

    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST_F(SignalTest, DisposedOrDroppedHandleStopsItsHandlerAndDisposingTwiceIsHarmless) {
    Disposable a = Record("a");
    { Disposable dropped = Record("dropped"); }
    a.Dispose();
    a.Dispose();
    Disposable b = Record("b");

    signal.Execute(2);

    EXPECT_EQ(calls, std::vector<std::string>{"b2"});
    // The count shows that the disposed and the dropped handlers have left the list, not merely
    // fallen silent.
    EXPECT_EQ(signal.SubscriberCount(), 1u);
}

TEST_F(SignalTest, HandlerDisposedDuringADispatchIsNotCalledAfterwards) {
    // Declared before first so that the handler can refer to it; it is empty until Record fills it
    // below.
    Disposable second;
    Disposable first = signal.Subscribe([&](int) {
        calls.push_back("first");
        // The first dispatch removes second before its turn comes. The second dispatch disposes
        // the same handle again, which must do nothing.
        second.Dispose();
    });
    second = Record("second");

    signal.Execute(1);
    signal.Execute(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

TEST_F(SignalTest, HandlerMayDisposeItselfWhileRunning) {
    Disposable self;
    self = signal.Subscribe([&](int value) {
        // Disposing comes before the captures are used, so the closure has to stay alive until the
        // handler returns, although its subscription has ended.
        self.Dispose();
        calls.push_back("self" + std::to_string(value)); // its captures are still alive here
    });
    Disposable after = Record("after");

    signal.Execute(1);
    signal.Execute(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"self1", "after1", "after2"}));
}

TEST_F(SignalTest, HandlerAddedDuringADispatchWaitsForTheNextOne) {
    // Holds the new handle beyond the handler's return. A local handle would be dropped at once,
    // and "late2" would never be logged.
    std::vector<Disposable> added;
    Disposable adder = signal.Subscribe([&](int value) {
        if (value == 1) {
            added.push_back(Record("late"));
        }
    });

    signal.Execute(1);
    EXPECT_TRUE(calls.empty());
    signal.Execute(2);
    EXPECT_EQ(calls, std::vector<std::string>{"late2"});
}

TEST_F(SignalTest, HandlerMayFireTheSignalAgain) {
    // Execute(1) calls Execute(2), which calls Execute(3). Only the dispatch of 3 goes straight on
    // to the recorder, so the log unwinds from 3 to 1.
    Disposable relay = signal.Subscribe([&](int value) {
        if (value < 3) {
            signal.Execute(value + 1);
        }
    });
    Disposable record = Record("r");

    signal.Execute(1);

    // The nested dispatches finish before the outer one reaches the second handler.
    EXPECT_EQ(calls, (std::vector<std::string>{"r3", "r2", "r1"}));
}

TEST_F(SignalTest, HandlesOutliveTheirSignal) {
    auto shortLived = std::make_unique<Signal<>>();
    int count = 0;
    Disposable handle = shortLived->Subscribe([&] { ++count; });
    shortLived->Execute();

    shortLived.reset();
    // The signal is already destroyed, so the handle must cope with having no list to leave.
    handle.Dispose();

    EXPECT_EQ(count, 1);
}

TEST_F(SignalTest, SignalDestroyedByItsOwnHandlerFinishesTheDispatchSafely) {
    auto owned = std::make_unique<Signal<>>();
    int later = 0;
    // Resets the owner while Execute is still running on that signal. The handler list has to
    // survive the dispatch, since next must still be called once.
    Disposable killer = owned->Subscribe([&] { owned.reset(); });
    Disposable next = owned->Subscribe([&] { ++later; });

    owned->Execute();

    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(later, 1);
}

TEST_F(SignalTest, SignalDestroyedInANestedDispatchLivesUntilTheOutermostOneEnds) {
    // Execute(0) makes refire start Execute(1), and that inner call destroys the signal with two
    // dispatches on the stack. Freeing the list when the inner one ends would pull it from under
    // the outer one, which still has next to call with 0.
    auto owned = std::make_unique<Signal<int>>();
    std::vector<int> later;
    Disposable refire = owned->Subscribe([&](int depth) {
        if (depth == 0) {
            owned->Execute(1);
        } else {
            owned.reset();
        }
    });
    Disposable next = owned->Subscribe([&](int depth) { later.push_back(depth); });

    owned->Execute(0);

    EXPECT_EQ(owned, nullptr);
    // The inner dispatch went on after the reset, and so did the outer one.
    EXPECT_EQ(later, (std::vector<int>{1, 0}));
}

} // namespace
