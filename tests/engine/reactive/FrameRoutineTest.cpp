// Frame routines: first step at once, the waits they yield, nested routines, stopping.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/FrameRoutineRunner.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::FrameRoutine;
using Engine::RoutineWait;

// Records the frame number at each step, so a test can see when the waits ended. The vector is
// held by reference and must outlive the routine, while the wait is copied into the routine's
// frame.
FrameRoutine Steps(std::vector<int64_t>& frames, RoutineWait wait, int count) {
    for (int i = 0; i < count; ++i) {
        frames.push_back(Engine::Time::FrameCount());
        co_yield wait;
    }
    // No real frame has this number, so it marks a routine that ran to its end and not one that
    // was cut off.
    frames.push_back(-1); // the end
}

FrameRoutine Inner(std::vector<std::string>& trace) {
    trace.push_back("inner 1");
    co_yield RoutineWait::NextFrame();
    trace.push_back("inner 2");
}

FrameRoutine Outer(std::vector<std::string>& trace) {
    trace.push_back("outer start");
    // Yielding a routine instead of a wait suspends this one until the inner routine has finished.
    co_yield Inner(trace);
    trace.push_back("outer after inner in frame " + std::to_string(Engine::Time::FrameCount()));
}

FrameRoutine Failing() {
    // Puts the throw into the second step, so it happens inside a frame's update and not inside
    // the StartRoutine call.
    co_yield RoutineWait::NextFrame();
    throw std::runtime_error("routine broke");
}

FrameRoutine CountForever(int& count) {
    for (;;) {
        ++count;
        co_yield RoutineWait::NextFrame();
    }
}

/// Writes a line into `trace` when its routine's frame is destroyed; `seen` may live in the
/// frame of the routine that yielded this one.
struct FrameGone {
    std::vector<std::string>& trace;
    const char* name;
    const int& seen;
    // Reads the reference at destruction. If the outer frame went first, this would read a local
    // that no longer exists.
    ~FrameGone() { trace.push_back(std::string(name) + " gone, sees " + std::to_string(seen)); }
};

FrameRoutine InnerUsingOuterLocal(std::vector<std::string>& trace, const int& outerLocal) {
    FrameGone gone{trace, "inner", outerLocal};
    // Never finishes by itself, so its frame can only go by being destroyed from outside.
    for (;;) {
        co_yield RoutineWait::NextFrame();
    }
}

FrameRoutine OuterYieldingInner(std::vector<std::string>& trace) {
    // Declared before the marker below, so it is destroyed after it and is still readable in the
    // marker's destructor.
    int local = 7;
    FrameGone gone{trace, "outer", local};
    co_yield InnerUsingOuterLocal(trace, local);
}

// Each frame holds a copy of `token`, so its use count tells how many frames are alive.
FrameRoutine NeverStarted(std::shared_ptr<int> /*token*/) {
    co_yield RoutineWait::NextFrame();
}

FrameRoutine YieldingNeverStarted(std::shared_ptr<int> token) {
    co_yield NeverStarted(token);
}

// Has no behaviour. It exists so that routines have a component to belong to.
class Host final : public Engine::Component {};

class FrameRoutineTest : public ::testing::Test {
protected:
    // Frames of 0.1 s, on which the expected frame numbers in the wait cases depend.
    Testing::EngineHost host{0.1f};
    Host* owner = Engine::SceneObject::Create("Host")->AddComponent<Host>();
    std::vector<int64_t> frames;
};

TEST_F(FrameRoutineTest, FirstStepRunsAtOnceThenOneStepPerFrame) {
    host.Step();
    Engine::RoutineHandle handle = Engine::StartRoutine(*owner, Steps(frames, RoutineWait::NextFrame(), 2));
    // Nothing has been stepped since the start, so the entry for frame 1 must come from
    // StartRoutine itself.
    EXPECT_EQ(frames, std::vector<int64_t>{1});
    EXPECT_TRUE(handle.IsRunning());

    host.Step(2);

    // Frame 2 takes the second pass of the loop and frame 3 only leaves it, so two waits need two
    // more frames.
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, -1}));
    EXPECT_FALSE(handle.IsRunning());
}

struct WaitCase {
    const char* name;
    RoutineWait wait;
    float timeScale;
    std::vector<int64_t> expected; // frame numbers of the steps over frames 1..5 (start in 1)
};

void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

class RoutineWaitTest : public FrameRoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, StepsWhenItsWaitIsOver) {
    const WaitCase& c = GetParam();
    host.Step();
    // Set before the start, so the first wait already begins under the tested time scale.
    Engine::Time::SetTimeScale(c.timeScale);
    // Ten passes are more than the waits in seconds can use up in these frames, so only the
    // physics case reaches the end marker.
    Engine::RoutineHandle handle = Engine::StartRoutine(*owner, Steps(frames, c.wait, 10));

    host.Step(4);

    EXPECT_EQ(frames, c.expected);
}

// With frames of 0.1 s, a wait of 0.2 s that starts in frame 1 is over in frame 3, and the next in
// frame 5. At time scale 0, scaled seconds and physics steps stand still while unscaled seconds go
// on.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"Seconds", RoutineWait::Seconds(0.2f), 1.f, {1, 3, 5}},
                      WaitCase{"SecondsPaused", RoutineWait::Seconds(0.2f), 0.f, {1}},
                      WaitCase{"SecondsUnscaledPaused", RoutineWait::SecondsUnscaled(0.2f), 0.f, {1, 3, 5}},
                      // 0.1 s frames run 5 physics steps each; the tenth step ends the routine in frame 3
                      WaitCase{"PhysicsStep", RoutineWait::NextPhysicsStep(), 1.f, {1, 2, 2, 2, 2, 2, 3, 3, 3, 3, -1}},
                      WaitCase{"PhysicsStepPaused", RoutineWait::NextPhysicsStep(), 0.f, {1}}),
    [](const ::testing::TestParamInfo<WaitCase>& param) { return std::string(param.param.name); });

TEST_F(FrameRoutineTest, YieldedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    std::vector<std::string> trace;
    host.Step();
    // The returned handle is dropped, yet the routine keeps running: a plain handle does not own
    // it.
    Engine::StartRoutine(*owner, Outer(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner 1"}));

    host.Step();

    // The outer routine goes on in the same frame in which the inner one ends, so nesting costs no
    // extra frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner 1", "inner 2", "outer after inner in frame 2"}));
}

TEST_F(FrameRoutineTest, StoppedRoutineTakesNoFurtherStep) {
    int count = 0;
    Engine::RoutineHandle handle = Engine::StartRoutine(*owner, CountForever(count));
    host.Step();
    handle.Stop();
    host.Step(3);

    // One step at the start and one in the frame before Stop. The three later frames add none.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(FrameRoutineTest, DisposingTheHandleInABagStopsTheRoutine) {
    int count = 0;
    { Engine::Disposable stop = Engine::StartRoutine(*owner, CountForever(count)).AsDisposable(); }
    host.Step(3);

    // Unlike a plain handle, the disposable stops the routine when it goes out of scope, so only
    // the immediate first step has counted.
    EXPECT_EQ(count, 1);
}

TEST_F(FrameRoutineTest, RoutineOfADestroyedComponentStopsForGood) {
    int count = 0;
    Engine::RoutineHandle handle = Engine::StartRoutine(*owner, CountForever(count));
    host.Step();

    // Destroys only the component, not its scene object. That is enough to end the routine.
    Engine::Object::DestroyImmediate(owner);
    host.Step(3);

    EXPECT_EQ(count, 2);
    EXPECT_FALSE(handle.IsRunning());
    // The runner must also have dropped its entry, not just skip it each frame.
    EXPECT_EQ(Engine::FrameRoutineRunner::Current().RunningCount(), 0u);
}

struct StopCase {
    const char* name;
    // A plain function pointer, which is enough because the lambdas below capture nothing.
    void (*stop)(Testing::EngineHost& host, Host* owner, const Engine::RoutineHandle& handle);
};

class NestedStopTest : public FrameRoutineTest, public ::testing::WithParamInterface<StopCase> {};

// The inner routine still refers to the outer one's locals: its frame must go first.
TEST_P(NestedStopTest, InnerFrameIsFreedBeforeTheOuterOne) {
    std::vector<std::string> trace;
    Engine::RoutineHandle handle = Engine::StartRoutine(*owner, OuterYieldingInner(trace));
    host.Step();
    // Shows that both frames are still alive, so the lines checked later come from the stop
    // itself.
    ASSERT_TRUE(trace.empty());

    GetParam().stop(host, owner, handle);

    EXPECT_EQ(trace, (std::vector<std::string>{"inner gone, sees 7", "outer gone, sees 7"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NestedStopTest,
    ::testing::Values(StopCase{"HandleStopped",
                               [](Testing::EngineHost&, Host*, const Engine::RoutineHandle& handle) { handle.Stop(); }},
                      StopCase{"OwnerDestroyed",
                               [](Testing::EngineHost& host, Host* owner, const Engine::RoutineHandle&) {
                                   Engine::Object::DestroyImmediate(owner);
                                   // Gives the runner a frame in which to let go of the routine
                                   // whose owner is gone.
                                   host.Step();
                               }},
                      StopCase{"ApplicationQuit",
                               [](Testing::EngineHost& host, Host*, const Engine::RoutineHandle&) { host.Quit(); }}),
    [](const ::testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

TEST(FrameRoutineFramesTest, AYieldedRoutineNobodyTookGoesWithTheRoutineThatYieldedIt) {
    const auto token = std::make_shared<int>(0);
    {
        FrameRoutine outer = YieldingNeverStarted(token);
        // Stepped by hand, with no runner to take over the yielded routine. That routine's body
        // never starts, but its parameter copy already sits in its frame, which makes the third
        // owner of the token.
        outer.Step();
        ASSERT_EQ(token.use_count(), 3); // this test, the outer frame, the yielded frame
    }
    // Back to the test's own reference, so destroying the outer routine freed the yielded frame
    // too.
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(FrameRoutineTest, FailingRoutineIsLoggedAndStopped) {
    Engine::RoutineHandle handle = Engine::StartRoutine(*owner, Failing());
    host.Step(3);

    // The first frame throws and the other two must not resume the routine or log again. The
    // exception does not leave Step, or the test would fail there.
    EXPECT_EQ(host.Logs().CountExact("[FrameRoutine]: Unhandled failure: routine broke"), 1u);
    EXPECT_FALSE(handle.IsRunning());
}

} // namespace
