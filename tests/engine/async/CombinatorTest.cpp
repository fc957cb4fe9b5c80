// Completion sources, WhenAll, WhenAny and scene loading.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/AsyncCompletionSource.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/DelayFrame.h"
#include "engine/async/LoadSceneAsync.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::AsyncCompletionSource;
using Engine::AsyncTask;

// With 0 frames the delay doesn't suspend, so the task is complete when the call returns; the
// WhenAll test for finished tasks relies on this.
AsyncTask<int> ValueAfterFrames(int value, int frames) {
    co_await Engine::DelayFrame(frames);
    co_return value;
}

// Gives a failure at a chosen frame, so a test can place it before or after the end of other
// tasks.
AsyncTask<> FailAfterFrames(int frames) {
    co_await Engine::DelayFrame(frames);
    throw std::runtime_error("late failure");
}

AsyncTask<> Frames(int frames) {
    co_await Engine::DelayFrame(frames);
}

// The source is copied into the frame, and the copies share one outcome: setting it through the
// test's own object resumes every coroutine waiting on a copy.
AsyncTask<std::string> AwaitSource(AsyncCompletionSource<std::string> source, std::vector<std::string>& trace) {
    std::string value = co_await source.Task();
    trace.push_back("resumed with " + value);
    co_return value;
}

class CombinatorTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
};

TEST_F(CombinatorTest, CompletionSourceResumesItsWaitersInsideTheSettingCall) {
    AsyncCompletionSource<std::string> source;
    std::vector<std::string> trace;
    // Each call takes a task of its own from the source, which is how two coroutines can wait for
    // one outcome although a single task accepts just one awaiter.
    AsyncTask<std::string> first = AwaitSource(source, trace);
    AsyncTask<std::string> second = AwaitSource(source, trace);

    EXPECT_TRUE(source.TrySetResult("x"));
    // The first outcome stands. A later attempt returns false and changes nothing, so both trace
    // entries show "x".
    EXPECT_FALSE(source.TrySetResult("y"));

    EXPECT_EQ(trace, (std::vector<std::string>{"resumed with x", "resumed with x"}));
    EXPECT_TRUE(AwaitSource(source, trace).IsCompleted()); // taken after the outcome: at once
}

TEST_F(CombinatorTest, CancelledCompletionSourceEndsItsTasksWithOperationCanceled) {
    AsyncCompletionSource<> source;
    AsyncTask<> task = source.Task();
    source.TrySetCanceled();

    // Cancellation is delivered as an exception, so a reader can't mistake it for a normal end.
    EXPECT_THROW(task.GetResult(), Engine::OperationCanceled);
}

TEST_F(CombinatorTest, WhenAllOfFinishedTasksCompletesAtOnce) {
    AsyncTask<std::vector<int>> all = Engine::WhenAll(ValueAfterFrames(1, 0), ValueAfterFrames(2, 0));

    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));
}

// The first task needs 3 frames and the second 1, so they end in reverse order. The result is
// still {1, 2}, because values are placed by the task's position and not by its time of ending.
TEST_F(CombinatorTest, WhenAllWaitsForTheSlowestAndKeepsTheOrder) {
    std::vector<AsyncTask<int>> tasks;
    tasks.push_back(ValueAfterFrames(1, 3));
    tasks.push_back(ValueAfterFrames(2, 1));
    AsyncTask<std::vector<int>> all = Engine::WhenAll(std::move(tasks));

    host.Step(2);
    EXPECT_FALSE(all.IsCompleted());
    host.Step();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));
}

// The first task fails in frame 1 while the other runs until frame 3. After two frames the
// combined task must still be open, and it passes the failure on once the third has run.
TEST_F(CombinatorTest, WhenAllRethrowsAFailureOnlyAfterEveryTaskEnded) {
    AsyncTask<> all = Engine::WhenAll(FailAfterFrames(1), Frames(3));

    host.Step(2);
    EXPECT_FALSE(all.IsCompleted());
    host.Step();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_THROW(all.GetResult(), std::runtime_error);
    // WhenAll takes over the failure and hands it to the reader, so it must not be logged as
    // unobserved as well.
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Unhandled failure"), 0u);
}

TEST_F(CombinatorTest, WhenAnyGivesTheFirstToEnd) {
    std::vector<AsyncTask<int>> tasks;
    tasks.push_back(ValueAfterFrames(10, 3));
    tasks.push_back(ValueAfterFrames(20, 1));
    AsyncTask<std::pair<size_t, int>> any = Engine::WhenAny(std::move(tasks));

    host.Step();
    ASSERT_TRUE(any.IsCompleted());
    // Position 1 in the vector ended first, with its value 20; the pair carries both.
    EXPECT_EQ(any.GetResult(), (std::pair<size_t, int>{1, 20}));
    host.Step(3); // the loser ends later, quietly
    EXPECT_TRUE(host.Logs().Entries().empty());
}

// Void tasks have no value to hand over, so the result is just the index: 0 for the task that ends
// in frame 2, well before the other one would fail in frame 5.
TEST_F(CombinatorTest, WhenAnyOfVoidTasksGivesThePosition) {
    std::vector<AsyncTask<>> tasks;
    tasks.push_back(Frames(2));
    tasks.push_back(FailAfterFrames(5));
    AsyncTask<size_t> any = Engine::WhenAny(std::move(tasks));

    host.Step(2);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 0u);
}

TEST_F(CombinatorTest, LoadSceneAsyncLoadsOnTheNextFrameAndCompletesAfter) {
    int built = 0;
    host.Runtime().Scenes().RegisterScene("Next", [&] {
        ++built;
        Engine::SceneObject::Create("FromNext");
    });
    Engine::SceneObject* old = Engine::SceneObject::Create("Old");
    // The Ref turns false once its object is destroyed, so it can be tested after the scene
    // change, where the raw pointer would dangle.
    Engine::Ref<Engine::SceneObject> oldRef(old);

    AsyncTask<bool> load = Engine::LoadSceneAsync("Next");
    // The call only requests the load. Replacing the scene right here would destroy objects,
    // possibly the caller's own, while their code is still running.
    EXPECT_EQ(built, 0);
    host.Step();

    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.GetResult());
    EXPECT_EQ(built, 1);
    // The new scene replaces the old one, so objects of the previous scene are gone by the time
    // the task completes.
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(host.Runtime().Scenes().GetActiveScene().GetName(), "Next");
}

// An unregistered name is an ordinary outcome here: the task completes with false and doesn't
// throw, so callers have to check the result.
TEST_F(CombinatorTest, LoadSceneAsyncOfAnUnknownSceneCompletesWithFalse) {
    AsyncTask<bool> load = Engine::LoadSceneAsync("Missing");
    host.Step();

    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.GetResult());
}

} // namespace
