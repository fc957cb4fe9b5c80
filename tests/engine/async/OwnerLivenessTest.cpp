// Member coroutines of engine objects: never resumed once their owner is destroyed, and every
// suspended frame is destroyed at quit.
#include <gtest/gtest.h>

#include "engine/async/AsyncCompletionSource.h"
#include "engine/async/AsyncTask.h"
#include "engine/async/Delay.h"
#include "engine/async/DelayFrame.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/reactive/WaitUntilValue.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::AsyncTask;

// Counts frame-local objects still alive, so a test can see that a frame was destroyed.
struct FrameLocal {
    // Holds a reference to the test's counter, which therefore has to outlive the coroutine frame
    // this object lives in.
    explicit FrameLocal(int& alive) : _alive(alive) { ++_alive; }
    ~FrameLocal() { --_alive; }
    int& _alive;
};

// Its member coroutines are tied to the component they are called on. Each holds a FrameLocal and
// counts its resumptions twice, so a test can check separately whether the frame was destroyed and
// whether the body ran on.
class Waiter final : public Engine::Component {
public:
    int resumedCount = 0;

    // `resumes` lives outside the component, so a resumption shows even once it is freed.
    AsyncTask<> WaitFrames(int& localsAlive, int& resumes) {
        FrameLocal local(localsAlive);
        co_await Engine::NextFrame();
        ++resumes;
        ++resumedCount; // would touch freed memory if the owner check were missing
        co_await Engine::NextFrame();
        ++resumes;
        ++resumedCount;
    }

    // Resumed inline by the completion of an ownerless task rather than by the scheduler.
    AsyncTask<> AwaitOwnerless(int& localsAlive, int& resumes) {
        FrameLocal local(localsAlive);
        // When the inner task ends, its completion would resume this coroutine directly, so the
        // owner check has to happen on that path too and not only where the scheduler resumes
        // waits.
        co_await NextFrameOwnerless();
        ++resumes;
        ++resumedCount;
    }

    // Suspended on something only a later event resumes, not on the scheduler.
    AsyncTask<> AwaitSource(int& localsAlive, int& resumes, Engine::AsyncCompletionSource<> source) {
        FrameLocal local(localsAlive);
        // The source is a parameter and so lives in this frame; destroying the frame releases this
        // copy while the test keeps its own.
        co_await source.Task();
        ++resumes;
        ++resumedCount;
    }
    // Same shape as AwaitSource, but the wait hangs on a change of the observed value, a second
    // kind of event that knows nothing of the scheduler.
    AsyncTask<> AwaitValue(int& localsAlive, int& resumes, Engine::ReadOnlyObservableValue<bool> value) {
        FrameLocal local(localsAlive);
        co_await Engine::WaitUntilValue(value, true);
        ++resumes;
        ++resumedCount;
    }

private:
    // Static, so it has no component to be tied to and runs on after the Waiter is destroyed.
    static AsyncTask<> NextFrameOwnerless() { co_await Engine::NextFrame(); }
};

// Takes pointers, so it has no owner: only the awaited member coroutine does.
AsyncTask<> AwaitMemberUnowned(Waiter* waiter, int* localsAlive, int* resumes, bool* sawCancel) {
    try {
        co_await waiter->WaitFrames(*localsAlive, *resumes);
    } catch (const Engine::OperationCanceled&) {
        *sawCancel = true;
    }
}

// Takes the task by value, so this frame keeps the handle alive for as long as it waits. Being a
// free function it isn't tied to the component, and it can still report the cancellation after the
// Waiter is gone.
AsyncTask<> NoteCancel(AsyncTask<> task, bool* sawCancel) {
    try {
        co_await task;
    } catch (const Engine::OperationCanceled&) {
        *sawCancel = true;
    }
}

// Waits far longer than any test here runs, so the frame is still suspended when the engine quits.
AsyncTask<> LongWait(int& localsAlive) {
    FrameLocal local(localsAlive);
    co_await Engine::Delay(1000.f);
}

// The member order matters: the host comes first because the initializer of waiter already creates
// a scene object, which needs a running engine.
class OwnerLivenessTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
    int localsAlive = 0;
    int resumes = 0;
    Waiter* waiter = Engine::SceneObject::Create("Waiter")->AddComponent<Waiter>();
};

TEST_F(OwnerLivenessTest, MemberCoroutineRunsWhileItsOwnerLives) {
    AsyncTask<> task = waiter->WaitFrames(localsAlive, resumes);
    // The coroutine contains two one-frame waits, so two steps bring it to its end.
    host.Step(2);

    EXPECT_EQ(waiter->resumedCount, 2);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(OwnerLivenessTest, MemberCoroutineOfAnImmediatelyDestroyedOwnerIsNeverResumed) {
    // The handle is dropped, so the frame isn't kept by the test. It has run up to its first wait,
    // which is why one local is alive below.
    waiter->WaitFrames(localsAlive, resumes);
    EXPECT_EQ(localsAlive, 1);

    Engine::Object::DestroyImmediate(waiter);
    // More frames than the coroutine has waits, so a resumption that was merely delayed would show
    // up as well.
    host.Step(3);

    EXPECT_EQ(resumes, 0);
    EXPECT_EQ(localsAlive, 0); // the frame was destroyed, its locals with it
}

TEST_F(OwnerLivenessTest, MemberCoroutineOfADestroyedOwnerStopsBetweenSteps) {
    AsyncTask<> task = waiter->WaitFrames(localsAlive, resumes);
    host.Step();
    // Checked before the destruction, while the component may still be read; afterwards the test
    // relies on its own counters.
    ASSERT_EQ(waiter->resumedCount, 1);

    // The coroutine is now suspended at its second wait. The count of resumptions must stay at 1,
    // and the held handle must complete instead of remaining open for ever.
    Engine::Object::Destroy(waiter);
    host.Step(2);

    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(localsAlive, 0);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), Engine::OperationCanceled);
}

TEST_F(OwnerLivenessTest, CompletingTaskDoesNotResumeAnAwaiterWhoseOwnerDied) {
    waiter->AwaitOwnerless(localsAlive, resumes);

    Engine::Object::DestroyImmediate(waiter);
    // The ownerless inner task completes normally in this frame. What must not happen is that its
    // completion goes on into the waiting member coroutine.
    host.Step();

    EXPECT_EQ(resumes, 0);
    EXPECT_EQ(localsAlive, 0);
}

// The member coroutine is abandoned with its owner, but the coroutine awaiting it is not. It has
// to be woken with OperationCanceled, or it would wait for a result that can no longer come.
TEST_F(OwnerLivenessTest, AwaiterOfAnAbandonedTaskSeesOperationCanceled) {
    bool sawCancel = false;
    AsyncTask<> outer = AwaitMemberUnowned(waiter, &localsAlive, &resumes, &sawCancel);

    Engine::Object::DestroyImmediate(waiter);
    host.Step();

    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_TRUE(sawCancel);
    EXPECT_EQ(resumes, 0);
    EXPECT_EQ(localsAlive, 0);
}

// One way of waiting for an event: the name becomes part of the test's name, and the function
// starts the matching member coroutine. A plain function pointer suffices because the lambdas
// below capture nothing.
struct EventWaitCase {
    const char* name;
    AsyncTask<> (*start)(Waiter& waiter, int& localsAlive, int& resumes, Engine::AsyncCompletionSource<> source,
                         const Engine::ObservableValue<bool>& value);
};

class EventWaitTest : public OwnerLivenessTest, public ::testing::WithParamInterface<EventWaitCase> {
protected:
    Engine::AsyncCompletionSource<> source;
    Engine::ObservableValue<bool> value{false};
};

// Neither event has happened when the owner dies, so the destruction itself has to clean up the
// frame and end the task that the outer coroutine awaits.
TEST_P(EventWaitTest, FrameWaitingOnAnEventGoesWithItsOwnerAndItsAwaiterIsCanceled) {
    bool sawCancel = false;
    AsyncTask<> outer = NoteCancel(GetParam().start(*waiter, localsAlive, resumes, source, value), &sawCancel);
    // Proves that the coroutine started and is suspended; without this, a zero count further down
    // would say nothing.
    ASSERT_EQ(localsAlive, 1);

    Engine::Object::DestroyImmediate(waiter);
    host.Step();

    EXPECT_EQ(localsAlive, 0);
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_TRUE(sawCancel);
    // The event coming later resumes nothing.
    source.TrySetResult();
    // Both events are raised whatever the parameter, so the one the frame was waiting for is among
    // them. A stale registration would show as a resumption here.
    value.SetValue(true);
    EXPECT_EQ(resumes, 0);
}

// Each lambda has the full signature but passes on just the event its case needs, so one test body
// serves both.
INSTANTIATE_TEST_SUITE_P(
    Events, EventWaitTest,
    ::testing::Values(EventWaitCase{"CompletionSource",
                                    [](Waiter& w, int& alive, int& resumes, Engine::AsyncCompletionSource<> source,
                                       const Engine::ObservableValue<bool>&) {
                                        return w.AwaitSource(alive, resumes, std::move(source));
                                    }},
                      EventWaitCase{"ObservableValue",
                                    [](Waiter& w, int& alive, int& resumes, Engine::AsyncCompletionSource<>,
                                       const Engine::ObservableValue<bool>& value) {
                                        return w.AwaitValue(alive, resumes, value.AsReadOnly());
                                    }}),
    [](const ::testing::TestParamInfo<EventWaitCase>& param) { return std::string(param.param.name); });

// Covers three kinds of suspended frame: one whose handle was dropped, one whose handle is still
// held and one that belongs to a component.
TEST_F(OwnerLivenessTest, QuitDestroysEverySuspendedFrame) {
    const size_t before = Engine::AsyncPromiseBase::LiveFrameCount();
    LongWait(localsAlive);
    AsyncTask<> held = LongWait(localsAlive);
    waiter->WaitFrames(localsAlive, resumes);
    ASSERT_EQ(localsAlive, 3);

    host.Quit();

    EXPECT_EQ(localsAlive, 0);
    EXPECT_EQ(Engine::AsyncPromiseBase::LiveFrameCount(), before);
    // The handle outlives its frame's body and the engine's run, and reading it still gives a
    // definite answer.
    EXPECT_THROW(held.GetResult(), Engine::OperationCanceled);
}

} // namespace
