// CorCol's routines: the values LerpValue01 passes on each time base, when it completes, and
// when Delay ends.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScaleType.h"
#include "engine/reactive/FrameRoutineRunner.h"

#include "framework/utilities/CorCol.h"

#include "tests/support/EngineHost.h"

namespace {

using Bramblekit::Utilities::CorCol;
using Bramblekit::Utilities::TimeScaleType;

// Has no behaviour of its own; it only gives the routines a component to run on.
class Host final : public Engine::Component {};

// A curve object in the shape of an animation curve: evaluated, not called.
struct SquareCurve {
    float Evaluate(float time) const { return time * time; }
};

class CorColTest : public ::testing::Test {
protected:
    // One frame runs before each test body. StartRoutine takes a routine's first step at once, and
    // that step reads the time of this frame.
    explicit CorColTest(float frameTime = 0.25f) : host(frameTime) { host.Step(); }

    Testing::EngineHost host;
    Host* owner = Engine::SceneObject::Create("Host")->AddComponent<Host>();
    std::vector<float> values;
    // The frame in which the routine completed; -1 means it has not completed yet.
    int64_t completedInFrame = -1;

    CorCol::ValueUpdate Record() {
        return [this](float value) { values.push_back(value); };
    }
    CorCol::Completion MarkCompletion() {
        return [this] { completedInFrame = Engine::Time::FrameCount(); };
    }
    // Stops at a wrong count, so the loop never reads past the end. The comparison allows for
    // rounding, since the values are sums of frame times.
    void ExpectValues(const std::vector<float>& expected) {
        ASSERT_EQ(values.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_FLOAT_EQ(values[i], expected[i]) << "value " << i;
        }
    }
};

struct LerpCase {
    float frameTime;
    std::vector<float> expected;
};

void PrintTo(const LerpCase& c, std::ostream* out) {
    *out << "frames of " << c.frameTime << " s";
}

// The frame time is part of the table and has to reach the host as it is built, so it is read in
// the constructor.
class LerpTableTest : public CorColTest, public ::testing::WithParamInterface<LerpCase> {
protected:
    LerpTableTest() : CorColTest(GetParam().frameTime) {}
};

// The first value arrives inside StartRoutine, so four values take three more frames and the
// fourth frame brings the completion. With 0.3 s frames the last value is 1.2, as it is not cut
// off at 1.
TEST_P(LerpTableTest, FirstValueIsOneStepLastIsUnclampedAndCompletionComesOneFrameLater) {
    const int64_t start = Engine::Time::FrameCount();
    Engine::StartRoutine(*owner, CorCol::LerpValue01(1.f, Record(), MarkCompletion()));

    host.Step(int(GetParam().expected.size()));

    ExpectValues(GetParam().expected);
    EXPECT_EQ(completedInFrame, start + int64_t(GetParam().expected.size()));
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, LerpTableTest,
                         ::testing::Values(LerpCase{0.25f, {0.25f, 0.5f, 0.75f, 1.f}},
                                           LerpCase{0.3f, {0.3f, 0.6f, 0.9f, 1.2f}}));

// Values come at the start and on the first step; the second step ends the routine, and the third
// has nothing left to do.
TEST_F(CorColTest, CompletionIsOptional) {
    Engine::RoutineHandle handle = Engine::StartRoutine(*owner, CorCol::LerpValue01(0.5f, Record()));
    host.Step(3);

    ExpectValues({0.5f, 1.f});
    EXPECT_FALSE(handle.IsRunning());
}

// The curve receives t and its result is passed on. SquareCurve turns t = 0.5 and 1 into 0.25 and
// 1.
TEST_F(CorColTest, CurveFormsPassTheCurveValueAtT) {
    Engine::StartRoutine(*owner, CorCol::LerpValue01(
                                     1.f, [](float t) { return 1.f - t; }, Record()));
    host.Step(3);
    ExpectValues({0.75f, 0.5f, 0.25f, 0.f});

    // The first routine has passed its last value but not yet ended. Its closing step runs
    // together with the second routine and adds no value.
    values.clear();
    Engine::StartRoutine(*owner,
                         CorCol::LerpValue01(0.5f, SquareCurve{}, TimeScaleType::UNSCALED, Record(), MarkCompletion()));
    host.Step(2);
    ExpectValues({0.25f, 1.f});
    EXPECT_EQ(completedInFrame, Engine::Time::FrameCount());
}

// A frame time divided by a zero duration is infinity, which is past 1, so there is a single value
// and the completion waits for the next step as usual.
TEST_F(CorColTest, ZeroDurationPassesInfinityOnceAndCompletesOnTheNextStep) {
    Engine::StartRoutine(*owner, CorCol::LerpValue01(0.f, Record(), MarkCompletion()));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_TRUE(std::isinf(values[0]));
    EXPECT_EQ(completedInFrame, -1);

    host.Step();

    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(completedInFrame, Engine::Time::FrameCount());
}

TEST_F(CorColTest, UnscaledRoutineAdvancesWhileTheGameIsPausedAndNormalDoesNot) {
    Engine::Time::SetTimeScale(0.f);
    host.Step(); // a paused frame, so the starting step already reads paused time
    std::vector<float> normal;
    Engine::StartRoutine(*owner, CorCol::LerpValue01(1.f, TimeScaleType::UNSCALED, Record()));
    Engine::StartRoutine(*owner,
                         CorCol::LerpValue01(1.f, TimeScaleType::NORMAL, [&](float v) { normal.push_back(v); }));

    host.Step(2);

    ExpectValues({0.25f, 0.5f, 0.75f});
    // While paused, the normal routine still passes a value on every step, but t stays at zero.
    EXPECT_EQ(normal, (std::vector<float>{0.f, 0.f, 0.f}));
}

class FixedCorColTest : public CorColTest {
protected:
    // 0.01 s frames: a physics step (0.02 s) every second frame.
    FixedCorColTest() : CorColTest(0.01f) {}
};

// One value comes at the start and one with each physics step, so frames without a physics step
// add none. Six frames hold three steps and give four values; the fourth step, two frames later,
// completes the routine.
TEST_F(FixedCorColTest, FixedRoutineAdvancesOncePerPhysicsStepOnly) {
    const int64_t stepsBefore = Engine::Time::FixedStepCount();
    int64_t completedAtStep = -1;
    // 0.08 s is four physics steps exactly, so t lands on 1 without rounding.
    Engine::StartRoutine(*owner, CorCol::LerpValue01(0.08f, TimeScaleType::FIXED, Record(),
                                                     [&] { completedAtStep = Engine::Time::FixedStepCount(); }));

    for (int frame = 0; frame < 6; ++frame) {
        host.Step();
        EXPECT_EQ(int64_t(values.size()), 1 + Engine::Time::FixedStepCount() - stepsBefore) << "after frame " << frame;
    }
    ExpectValues({0.25f, 0.5f, 0.75f, 1.f});
    EXPECT_EQ(completedAtStep, -1);

    host.Step(2);
    EXPECT_EQ(completedAtStep, stepsBefore + 4);
}

// Each step counts as 0.04 s of real time, a fifth of the 0.2 s duration. The value at the start
// and two steps give 0.2, 0.4 and 0.6.
TEST_F(FixedCorColTest, FixedUnscaledRoutineAdvancesByTheRealTimeBetweenSteps) {
    Engine::Time::SetTimeScale(0.5f); // a step every 0.04 s of real time
    Engine::StartRoutine(*owner, CorCol::LerpValue01(0.2f, TimeScaleType::FIXED_UNSCALED, Record()));

    host.Step(8); // 0.04 s of game time: two steps

    ExpectValues({0.2f, 0.4f, 0.6f});
}

struct DelayCase {
    TimeScaleType type;
    float delay;
    float timeScale;
    int endsOnResume; // 0: still running after 6 frames
};

void PrintTo(const DelayCase& c, std::ostream* out) {
    *out << Engine::Name(c.type) << " " << c.delay << " s at scale " << c.timeScale;
}

class DelayTableTest : public CorColTest, public ::testing::WithParamInterface<DelayCase> {
protected:
    DelayTableTest() : CorColTest(0.2f) {}
};

// The sum only has to reach the delay: 0.4 s ends on the second resume, as 0.2 + 0.2 is enough. A
// delay of zero still waits for one resume.
TEST_P(DelayTableTest, EndsAtTheFirstResumeAtWhichTheSummedStepsReachTheDelay) {
    const DelayCase& c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    Engine::RoutineHandle handle = Engine::StartRoutine(*owner, CorCol::Delay(c.delay, c.type));

    int resumes = 0;
    // The limit of six keeps a delay that stands still at time scale zero from looping forever;
    // such a row expects 0.
    while (handle.IsRunning() && resumes < 6) {
        host.Step();
        ++resumes;
    }

    EXPECT_EQ(handle.IsRunning() ? 0 : resumes, c.endsOnResume);
}

// At time scale zero the normal delay never ends, while the unscaled one ends on the third resume,
// as it would at full speed.
INSTANTIATE_TEST_SUITE_P(Bases, DelayTableTest,
                         ::testing::Values(DelayCase{TimeScaleType::NORMAL, 0.5f, 1.f, 3}, // 0.2, 0.4, 0.6
                                           DelayCase{TimeScaleType::NORMAL, 0.4f, 1.f, 2},
                                           DelayCase{TimeScaleType::NORMAL, 0.5f, 0.f, 0},
                                           DelayCase{TimeScaleType::UNSCALED, 0.5f, 0.f, 3},
                                           // 0.2 s frames run 10 physics steps of 0.02 s each
                                           DelayCase{TimeScaleType::FIXED, 0.1f, 1.f, 1},
                                           DelayCase{TimeScaleType::NORMAL, 0.f, 1.f, 1}));

} // namespace
