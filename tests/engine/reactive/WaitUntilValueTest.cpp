// Waiting for an observable value from a task: at once, inside the change, or until cancelled.
#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/reactive/WaitUntilValue.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::AsyncTask;

class WaitUntilValueTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
};

TEST_F(WaitUntilValueTest, WaitUntilValueCompletesAtOnceOrInsideTheChange) {
    Engine::ObservableValue<int> level(1);

    // The level is already 1, so the task is complete on return, without any change.
    EXPECT_TRUE(Engine::WaitUntilValue(level.AsReadOnly(), 1).IsCompleted());

    // 2 fails the predicate and leaves the task waiting. 4 passes, and the task is complete as
    // soon as SetValue returns, with no frame stepped in between.
    AsyncTask<int> atLeastThree = Engine::WaitUntilValue(level.AsReadOnly(), [](int v) { return v >= 3; });
    level.SetValue(2);
    EXPECT_FALSE(atLeastThree.IsCompleted());
    level.SetValue(4);
    ASSERT_TRUE(atLeastThree.IsCompleted());
    EXPECT_EQ(atLeastThree.GetResult(), 4);
    // A finished wait must also drop its subscription, or the value would go on calling it.
    EXPECT_EQ(level.SubscriberCount(), 0u);
}

TEST_F(WaitUntilValueTest, WaitUntilValueEndsWhenItsTokenFires) {
    Engine::ObservableValue<bool> ready(false);
    Engine::CancellationTokenSource source;
    AsyncTask<> wait = Engine::WaitUntilValue(ready.AsReadOnly(), true, source.Token());

    // Cancelling completes the wait before Cancel returns. The result is then an exception, and
    // the subscription is gone although ready never became true.
    source.Cancel();

    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_THROW(wait.GetResult(), Engine::OperationCanceled);
    EXPECT_EQ(ready.SubscriberCount(), 0u);
}

} // namespace
