#include <gtest/gtest.h>

#include "engine/core/FrameClock.h"

namespace {

TEST(FrameClockTest, AFixedFrameTimeDrivesTheWallClockFrameByFrame) {
    Engine::FrameClock clock(0.25f);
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

} // namespace
