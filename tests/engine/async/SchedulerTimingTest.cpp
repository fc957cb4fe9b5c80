// When the scheduler resumes each kind of wait: frame timings, frame counts, delays on the four
// time bases, conditions.
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/AsyncTask.h"
#include "engine/async/Delay.h"
#include "engine/async/DelayFrame.h"
#include "engine/async/WaitUntil.h"
#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScaleType.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::AsyncTask;
using Engine::FrameTiming;
using Engine::TimeScaleType;

AsyncTask<> DelayFor(float seconds, TimeScaleType type) {
    co_await Engine::Delay(seconds, type);
}

AsyncTask<> DelayFrames(int frames) {
    co_await Engine::DelayFrame(frames);
}

// The predicate is moved into the frame because it is called again in later frames, after the
// caller's temporary is gone. Whatever it captures by reference still has to live that long.
AsyncTask<> WaitFor(std::function<bool()> predicate) {
    co_await Engine::WaitUntil(std::move(predicate));
}

// Records, at each resumption, the phase the engine is in.
AsyncTask<> YieldTwice(FrameTiming timing, std::vector<int64_t>& frames, std::vector<bool>& inFixed) {
    for (int i = 0; i < 2; ++i) {
        co_await Engine::Yield(timing);
        frames.push_back(Engine::Time::FrameCount());
        inFixed.push_back(Engine::Time::InFixedStep());
    }
}

// Starts a NextFrame wait from OnFixedUpdate, i.e. before this frame's Update tick.
class FixedStarter final : public Engine::Component {
public:
    // Kept as a member so that the task isn't detached while it waits.
    AsyncTask<> task;
    int64_t startFrame = -1;
    int64_t resumedFrame = -1;

protected:
    void OnFixedUpdate() override {
        // The initial -1 marks "not started yet", so only the first physics step starts the wait;
        // later ones would otherwise overwrite the recorded frame.
        if (startFrame < 0) {
            startFrame = Engine::Time::FrameCount();
            task = Resume();
        }
    }

private:
    AsyncTask<> Resume() {
        co_await Engine::NextFrame();
        resumedFrame = Engine::Time::FrameCount();
    }
};

class SchedulerTimingTest : public ::testing::Test {
protected:
    // Frames of 0.02 s hold one physics step each, which the yield test depends on.
    Testing::EngineHost host{0.02f};

    // Returns how many frames the task took: 0 if it was complete beforehand, and 100 if it never
    // ended. That limit keeps a stopped clock from looping for ever and doubles as the expected
    // value for such cases.
    int FramesUntilDone(const AsyncTask<>& task, float frameTime) {
        int frames = 0;
        while (!task.IsCompleted() && frames < 100) {
            host.Step(1, frameTime);
            ++frames;
        }
        return frames;
    }
};

struct DelayCase {
    TimeScaleType type;
    float seconds;
    float timeScale;
    float frameTime;
    int expectedFrames; // 100: never within the test's budget
};

// GoogleTest finds this overload by name and uses it to describe the parameter of a failing case
// in readable form.
void PrintTo(const DelayCase& c, std::ostream* out) {
    *out << Engine::Name(c.type) << " " << c.seconds << " s at scale " << c.timeScale << " in frames of " << c.frameTime
         << " s";
}

class DelayTimingTest : public SchedulerTimingTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTimingTest, ResumesAfterTheTimeOfItsBase) {
    const DelayCase& c = GetParam();
    host.Step();
    // The scale is set before the delay starts, so the whole wait runs at one speed.
    Engine::Time::SetTimeScale(c.timeScale);
    AsyncTask<> task = DelayFor(c.seconds, c.type);

    EXPECT_EQ(FramesUntilDone(task, c.frameTime), c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Bases, DelayTimingTest,
                         ::testing::Values(DelayCase{TimeScaleType::NORMAL, 1.f, 1.f, 0.25f, 4}, // 0.25 ... 1.0
                                           DelayCase{TimeScaleType::NORMAL, 0.5f, 1.f, 0.2f, 3},
                                           DelayCase{TimeScaleType::NORMAL, 0.3f, 1.f, 0.1f, 3},
                                           DelayCase{TimeScaleType::NORMAL, 1.f, 0.5f, 0.25f, 8},
                                           DelayCase{TimeScaleType::NORMAL, 1.f, 0.f, 0.25f, 100},
                                           DelayCase{TimeScaleType::UNSCALED, 1.f, 0.f, 0.25f, 4},
                                           // 0.1 s frames give 5 physics steps each: 0.2 s is 10 steps, 2 frames
                                           DelayCase{TimeScaleType::FIXED, 0.2f, 1.f, 0.1f, 2},
                                           DelayCase{TimeScaleType::FIXED, 0.2f, 0.f, 0.1f, 100},
                                           // at half speed each 0.08 s frame runs 2 steps of 0.04 s real time: 5 steps
                                           DelayCase{TimeScaleType::FIXED_UNSCALED, 0.2f, 0.5f, 0.08f, 3},
                                           DelayCase{TimeScaleType::NORMAL, 0.f, 1.f, 0.1f, 0}));

TEST_F(SchedulerTimingTest, DelayFrameCountsWholeFrames) {
    AsyncTask<> task = DelayFrames(3);

    EXPECT_EQ(FramesUntilDone(task, 0.02f), 3);
    // Zero frames means no suspension, so the task is complete without a step.
    EXPECT_TRUE(DelayFrames(0).IsCompleted());
}

// Physics steps run before Update within a frame. A wait started there must not be satisfied by
// the Update that still follows in the same frame, or "next frame" would mean "later in this one".
TEST_F(SchedulerTimingTest, NextFrameAwaitedBeforeThisFramesUpdateWaitsForTheNextFrame) {
    auto* starter = Engine::SceneObject::Create("Starter")->AddComponent<FixedStarter>();
    host.Step(4); // its first physics step comes in frame 2, after OnStart in frame 1

    ASSERT_GE(starter->startFrame, 1);
    EXPECT_EQ(starter->resumedFrame, starter->startFrame + 1);
}

TEST_F(SchedulerTimingTest, YieldResumesAtEachOccurrenceOfItsTiming) {
    struct Expect {
        FrameTiming timing;
        bool inFixedStep;
    };
    for (Expect e : {Expect{FrameTiming::Update, false}, Expect{FrameTiming::FixedUpdate, true},
                     Expect{FrameTiming::LateUpdate, false}}) {
        std::vector<int64_t> frames;
        std::vector<bool> inFixed;
        AsyncTask<> task = YieldTwice(e.timing, frames, inFixed);
        // Starting the coroutine runs no frame, so this is still the frame in which the first
        // yield was made, and the two resumptions are expected 1 and 2 frames later.
        const int64_t start = Engine::Time::FrameCount();
        host.Step(2); // one physics step per 0.02 s frame

        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(frames, (std::vector<int64_t>{start + 1, start + 2}));
        // The flag is what tells the timings apart: it is set just when the coroutine was resumed
        // from within a physics step.
        EXPECT_EQ(inFixed, (std::vector<bool>{e.inFixedStep, e.inFixedStep}));
    }
}

TEST_F(SchedulerTimingTest, WaitUntilTestsAtOnceThenEveryFrame) {
    int calls = 0;
    // The predicate already holds at the first call, so the wait ends without suspending.
    EXPECT_TRUE(WaitFor([&] { return ++calls > 0; }).IsCompleted());

    calls = 0;
    AsyncTask<> task = WaitFor([&] { return ++calls >= 3; });
    EXPECT_EQ(calls, 1);

    // The first call was made on awaiting, and the second and third come with one frame each:
    // three calls, two frames.
    EXPECT_EQ(FramesUntilDone(task, 0.02f), 2);
    EXPECT_EQ(calls, 3);
}

} // namespace
