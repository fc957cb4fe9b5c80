// Eager start, inline resumption, results and failures of AsyncTask.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/AsyncTask.h"
#include "engine/async/DelayFrame.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/Time.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::AsyncTask;

// Has no suspension point, so the whole body runs inside the call and the returned task already
// holds its value. The "body" entry lets a test see when that happened relative to the caller's
// own entries.
AsyncTask<int> Immediate(int value, std::vector<std::string>& trace) {
    trace.push_back("body");
    co_return value;
}

// The name is taken by value because a coroutine keeps its parameters in its frame: a reference to
// a temporary string would dangle after the first suspension. The trace stays a reference, so it
// has to outlive the frame.
AsyncTask<> WaitOneFrame(std::vector<std::string>& trace, std::string name) {
    trace.push_back(name + " start");
    co_await Engine::NextFrame();
    trace.push_back(name + " resumed in frame " + std::to_string(Engine::Time::FrameCount()));
}

// Both messages carry the frame number, so equal numbers show that the inner task's end resumed
// this coroutine in that same frame, not one frame later.
AsyncTask<> AwaitInner(std::vector<std::string>& trace) {
    co_await WaitOneFrame(trace, "inner");
    trace.push_back("outer resumed in frame " + std::to_string(Engine::Time::FrameCount()));
}

AsyncTask<int> AwaitImmediate(std::vector<std::string>& trace) {
    const int value = co_await Immediate(20, trace);
    trace.push_back("outer after immediate");
    co_return value + 1;
}

// Fails only after a suspension, when the caller has long returned, so the exception can't travel
// up the caller's stack and has to be stored in the task. The flag tells "ran and failed" apart
// from "never resumed".
AsyncTask<int> FailAfterFrame(bool& reached) {
    co_await Engine::NextFrame();
    reached = true;
    throw std::runtime_error("boom");
}

AsyncTask<> FailAtOnce() {
    throw std::runtime_error("failed at once");
    // Never reached, yet needed: this keyword is what makes the function a coroutine. Without it
    // the throw would leave the call itself instead of being kept in the returned task.
    co_return;
}

// The co_await rethrows the inner failure here, so an ordinary catch block handles it and "boom"
// turns into the result "caught boom".
AsyncTask<std::string> CatchInner(bool& reached) {
    try {
        co_await FailAfterFrame(reached);
    } catch (const std::runtime_error& failure) {
        co_return std::string("caught ") + failure.what();
    }
    co_return "not caught";
}

AsyncTask<std::unique_ptr<int>> MakeBoxed(int value) {
    co_await Engine::NextFrame();
    co_return std::make_unique<int>(value);
}

AsyncTask<int> Unbox(AsyncTask<std::unique_ptr<int>> task) {
    // Awaiting an rvalue lets the result be moved out of the task; a unique_ptr could not be
    // copied out of it.
    std::unique_ptr<int> boxed = co_await std::move(task);
    co_return *boxed;
}

// Takes the task by reference so that two of these coroutines can await the same one. A refused
// await arrives as a logic_error and is noted instead of failing this task.
AsyncTask<> AwaitAndNote(AsyncTask<>& task, std::vector<std::string>& trace, std::string name) {
    try {
        co_await task;
        trace.push_back(name + " resumed");
    } catch (const std::logic_error& failure) {
        trace.push_back(name + " refused: " + failure.what());
    }
}

class AsyncTaskTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
    std::vector<std::string> trace;

    // Matches on a part of the message, so it counts failures whatever their text; tests that care
    // about the text use CountExact.
    size_t UnhandledFailures() { return host.Logs().Count(Engine::LogLevel::Error, "Unhandled failure"); }
};

TEST_F(AsyncTaskTest, BodyWithoutSuspensionCompletesBeforeTheCallReturns) {
    AsyncTask<int> task = Immediate(7, trace);

    EXPECT_EQ(trace, std::vector<std::string>{"body"});
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 7);
}

TEST_F(AsyncTaskTest, BodyRunsSynchronouslyUntilItsFirstSuspension) {
    AsyncTask<> task = WaitOneFrame(trace, "task");

    EXPECT_EQ(trace, std::vector<std::string>{"task start"});
    EXPECT_FALSE(task.IsCompleted());
    // The host has run no frame before this, so the first step is frame 1, the number the trace
    // entry carries.
    host.Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(trace.back(), "task resumed in frame 1");
}

TEST_F(AsyncTaskTest, AwaitingACompletedTaskGoesOnInTheSameCall) {
    AsyncTask<int> task = AwaitImmediate(trace);

    EXPECT_TRUE(task.IsCompleted());
    // 20 from the inner task plus 1, reached without a single host step.
    EXPECT_EQ(task.GetResult(), 21);
    EXPECT_EQ(trace, (std::vector<std::string>{"body", "outer after immediate"}));
}

TEST_F(AsyncTaskTest, CompletionResumesTheAwaiterInline) {
    AsyncTask<> outer = AwaitInner(trace);
    host.Step();

    EXPECT_TRUE(outer.IsCompleted());
    // The outer entry directly follows the inner one and names the same frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"inner start", "inner resumed in frame 1", "outer resumed in frame 1"}));
}

TEST_F(AsyncTaskTest, FailureReachesTheAwaiterAndIsNotReported) {
    bool reached = false;
    AsyncTask<std::string> task = CatchInner(reached);
    host.Step();

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(reached);
    EXPECT_EQ(task.GetResult(), "caught boom");
    // The awaiter caught the exception, which counts as observing it, so nothing is left to
    // report.
    EXPECT_EQ(UnhandledFailures(), 0u);
}

TEST_F(AsyncTaskTest, MoveOnlyResultsMoveOutOfAnRvalueAwait) {
    AsyncTask<int> task = Unbox(MakeBoxed(5));
    host.Step();

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 5);
}

TEST_F(AsyncTaskTest, DroppedRunningTaskRunsOnAndItsFailureIsLoggedExactlyOnce) {
    bool reached = false;
    FailAfterFrame(reached); // handle dropped: detached
    EXPECT_EQ(UnhandledFailures(), 0u);

    // The failure comes in the first of these frames. The two further ones show that it isn't
    // logged again.
    host.Step(3);

    EXPECT_TRUE(reached);
    EXPECT_EQ(UnhandledFailures(), 1u);
    EXPECT_EQ(host.Logs().CountExact("[AsyncTask]: Unhandled failure: boom"), 1u);
}

// The inner scope ends the handle's life while its failure is still unread; that is the moment
// from which nobody can observe it any more.
TEST_F(AsyncTaskTest, FailedTaskWhoseHandleIsDroppedUnreadIsLoggedExactlyOnce) {
    {
        AsyncTask<> task = FailAtOnce();
        EXPECT_TRUE(task.IsCompleted());
        // While the handle lives, its holder could still read the failure, so nothing may be
        // logged yet.
        EXPECT_EQ(UnhandledFailures(), 0u);
    }
    host.Step();

    EXPECT_EQ(host.Logs().CountExact("[AsyncTask]: Unhandled failure: failed at once"), 1u);
}

TEST_F(AsyncTaskTest, FailureReadThroughGetResultIsNotReported) {
    {
        AsyncTask<> task = FailAtOnce();
        // Rethrows the stored failure, which marks it as seen. Dropping the handle at the end of
        // the scope then stays silent.
        EXPECT_THROW(task.GetResult(), std::runtime_error);
    }
    EXPECT_EQ(UnhandledFailures(), 0u);
}

TEST_F(AsyncTaskTest, ResultOfARunningTaskCannotBeRead) {
    AsyncTask<> task = WaitOneFrame(trace, "task");

    // No frame has run, so there is no result yet. The read throws at once rather than blocking
    // until there is one.
    EXPECT_THROW(task.GetResult(), std::logic_error);
}

TEST_F(AsyncTaskTest, FinishedFramesAreFreedWithTheirHandles) {
    // The counter covers every live coroutine frame, so the test compares against a starting value
    // instead of assuming zero.
    const size_t before = Engine::AsyncPromiseBase::LiveFrameCount();
    {
        AsyncTask<> task = WaitOneFrame(trace, "task");
        EXPECT_EQ(Engine::AsyncPromiseBase::LiveFrameCount(), before + 1);
        host.Step();
    }
    // Nobody holds this handle, so the frame has to free itself when the body ends; otherwise the
    // final count would stay one above the start.
    WaitOneFrame(trace, "detached");
    host.Step();

    EXPECT_EQ(Engine::AsyncPromiseBase::LiveFrameCount(), before);
}

TEST_F(AsyncTaskTest, SecondAwaiterOfOneTaskIsLoggedAndRefusedAtOnce) {
    AsyncTask<> shared = WaitOneFrame(trace, "shared");
    // Suspends as the one permitted awaiter, so it adds nothing to the trace until the shared task
    // ends.
    AsyncTask<> first = AwaitAndNote(shared, trace, "first");
    AsyncTask<> second = AwaitAndNote(shared, trace, "second");

    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(host.Logs().CountExact("[AsyncTask]: A task can be awaited by one coroutine at a time; a second "
                                     "await of it fails."),
              1u);
    host.Step();

    EXPECT_TRUE(first.IsCompleted());
    // The refusal comes before the frame step, and the first awaiter still resumes normally: a
    // rejected second await doesn't disturb the one already registered.
    EXPECT_EQ(trace, (std::vector<std::string>{"shared start", "second refused: task awaited by a second coroutine",
                                               "shared resumed in frame 1", "first resumed"}));
}

} // namespace
