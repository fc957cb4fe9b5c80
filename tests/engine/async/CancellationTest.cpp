// Cancellation sources and tokens: immediate cancel, wall-clock time-outs, linked sources.
#include <string>

#include <gtest/gtest.h>

#include "engine/async/AsyncTask.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Delay.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/Time.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::AsyncTask;
using Engine::CancellationToken;
using Engine::CancellationTokenSource;

// Ends with "done" or "canceled", so the test reads how the await ended.
AsyncTask<std::string> LongDelay(CancellationToken token) {
    // The delay is far longer than the time the tests let pass, so "canceled" can only come from
    // the token and a "done" would mean that the token was ignored.
    try {
        co_await Engine::Delay(1000.f, Engine::TimeScaleType::NORMAL, token);
    } catch (const Engine::OperationCanceled&) {
        co_return "canceled";
    }
    co_return "done";
}

class CancellationTest : public ::testing::Test {
protected:
    Testing::EngineHost host{0.02f};
    CancellationTokenSource source;
};

TEST_F(CancellationTest, CancelEndsTheAwaitInline) {
    AsyncTask<std::string> task = LongDelay(source.Token());
    host.Step();
    ASSERT_FALSE(task.IsCompleted());

    source.Cancel();

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), "canceled");
    // A cancelled wait must also leave the scheduler's list; an entry left there would refer to a
    // coroutine that has already finished.
    EXPECT_EQ(Engine::AsyncScheduler::Current().WaitingCount(Engine::FrameTiming::Update), 0u);
}

// The source is cancelled before the coroutine starts, so the await must notice that on entry. No
// frame is stepped.
TEST_F(CancellationTest, AwaitUnderACancelledTokenEndsAtOnce) {
    source.Cancel();

    AsyncTask<std::string> task = LongDelay(source.Token());

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), "canceled");
}

TEST_F(CancellationTest, CancelAfterRunsOnTheWallClockWhileTheGameIsPaused) {
    // With game time standing still the delay itself can't elapse, so just the time-out is able to
    // end the task.
    Engine::Time::SetTimeScale(0.f);
    source.CancelAfter(30.0);
    AsyncTask<std::string> task = LongDelay(source.Token());

    // 29.9 s lies just short of the 30 s deadline; the 0.2 s added below brings the total to 30.1
    // s. A host step follows each advance, since the deadline is checked as frames run.
    host.AdvanceWallClock(29.9);
    host.Step();
    EXPECT_FALSE(task.IsCompleted());

    host.AdvanceWallClock(0.2);
    host.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), "canceled");
    EXPECT_EQ(Engine::Time::ScaledTime(), 0.0);
}

TEST_F(CancellationTest, LaterCancelAfterReplacesTheDeadline) {
    source.CancelAfter(1.0);
    source.CancelAfter(5.0);

    // 2 s is past the first deadline of 1 s but not the second of 5 s, so a request here would
    // mean that the earlier one was still armed. The next 3 s bring the total to exactly 5 s,
    // which already counts as expired.
    host.AdvanceWallClock(2.0);
    host.Step();
    EXPECT_FALSE(source.IsCancellationRequested());

    host.AdvanceWallClock(3.0);
    host.Step();
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(CancellationTest, LinkedSourceFiresWithAnyParentButNotTheOtherWayRound) {
    CancellationTokenSource other;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked({source.Token(), other.Token()});
    AsyncTask<std::string> task = LongDelay(linked.Token());

    // Cancelling one parent reaches the linked source, and through its token the waiting task,
    // within this call; no step is needed. The other parent stays untouched, as cancellation flows
    // from parent to child only.
    other.Cancel();

    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(source.IsCancellationRequested());
    EXPECT_EQ(task.GetResult(), "canceled");
}

TEST_F(CancellationTest, LinkingToACancelledParentCancelsAtOnce) {
    source.Cancel();

    // The parent's cancellation is already over, so the new source has to check its state while
    // linking; waiting for a notification would miss it.
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked({source.Token()});

    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST_F(CancellationTest, RegisteredCallbackRunsOnceUnlessDisposed) {
    int kept = 0;
    int dropped = 0;
    Engine::CancellationRegistration keep = source.Token().Register([&] { ++kept; });
    Engine::CancellationRegistration drop = source.Token().Register([&] { ++dropped; });
    drop.Dispose();

    source.Cancel();
    // A repeated cancel has no effect: the kept callback still counts 1.
    source.Cancel();

    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
    int late = 0;
    // Registering after the cancellation runs the callback straight away, inside the call, so late
    // registrants don't miss the event.
    Engine::CancellationRegistration afterwards = source.Token().Register([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(CancellationTest, DefaultTokenNeverCancels) {
    // Belongs to no source, so code can accept a token as an optional argument and check it
    // without a special case.
    CancellationToken none;

    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
}

} // namespace
