/*
 * Checks the two ways a frame gets its length, a fixed time or a measurement on the steady clock,
 * and how long a frame may take when it is paced.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/FrameClock.h"

namespace {

TEST(FrameClockTest, AFixedFrameTimeDrivesTheWallClockFrameByFrame) {
    Engine::FrameClock clock(0.25f);
    // Only the difference is checked, so the clock may start at any value; two frames of 0.25 s
    // move it by 0.5 s.
    const double start = clock.Clock().Now();
    EXPECT_FLOAT_EQ(clock.BeginFrame(), 0.25f);
    EXPECT_FLOAT_EQ(clock.BeginFrame(), 0.25f);
    EXPECT_DOUBLE_EQ(clock.Clock().Now() - start, 0.5);
}

TEST(FrameClockTest, WithoutAFixedTimeFramesAreMeasuredOnTheSteadyClock) {
    Engine::FrameClock clock(std::nullopt);
    const float first = clock.BeginFrame();
    const float second = clock.BeginFrame();
    EXPECT_GE(first, 0.f);
    EXPECT_GE(second, 0.f);
    EXPECT_LT(second, 1.f);
    EXPECT_GE(clock.Clock().Now(), 0.0);
}

struct BudgetCase {
    std::optional<float> fixedFrameTime;
    // A value of -1 stands for no target here, while 0 in the next field stands for no cap.
    int targetFrameRate;
    int untargetedFrameRate;
    // Empty when the frame must not be paced at all.
    std::optional<long> microseconds;
};

// Budgets are whole microseconds with the fraction cut off: 1,000,000 / 60 = 16,666.67 gives
// 16,666.
TEST(FrameClockTest, FramesAreBudgetedByTheTargetRateOrElseByTheUntargetedCap) {
    const BudgetCase cases[] = {
        {std::nullopt, 30, 0, 33'333},       // the application's target
        {std::nullopt, 30, 60, 33'333},      // a target wins over the cap
        {std::nullopt, -1, 60, 16'666},      // no target: the cap a window without vsync gives
        {std::nullopt, -1, 0, std::nullopt}, // neither: unpaced
        {0.02f, 60, 60, std::nullopt},       // fixed frame times are never paced
    };
    // The target rate is shared by the whole process, so it is put back after the loop for the
    // tests that follow.
    const int savedTarget = Engine::Application::TargetFrameRate();
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.targetFrameRate);
        Engine::Application::SetTargetFrameRate(c.targetFrameRate);
        Engine::FrameClock clock(c.fixedFrameTime);
        clock.SetUntargetedFrameRate(c.untargetedFrameRate);
        const auto budget = clock.FrameBudget();
        ASSERT_EQ(budget.has_value(), c.microseconds.has_value());
        if (budget) {
            EXPECT_EQ(budget->count(), *c.microseconds);
        }
    }
    Engine::Application::SetTargetFrameRate(savedTarget);
}

} // namespace
