#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

namespace {

using Engine::FrameStats;

TEST(FrameStatsTest, ReportsOncePerSecondWithThatSecondsAverages) {
    FrameStats stats;
    stats.Begin(0.0);
    // 50 frames of 20 ms: 5 ms of logic and 10 ms of drawing each, ending at 0.02, 0.04, …
    int lines = 0;
    std::string line;
    for (int i = 1; i <= 50; ++i) {
        if (auto reported = stats.AddFrame(0.02 * i, 0.005, 0.010)) {
            ++lines;
            line = *reported;
        }
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(line, "50.0 fps, logic 5.00 ms, render 10.00 ms per frame (50 frames)");
    // The next second runs twice as fast; the total covers both.
    for (int i = 1; i <= 100; ++i) {
        if (auto reported = stats.AddFrame(1.0 + 0.01 * i, 0.002, 0.004)) {
            ++lines;
            line = *reported;
        }
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(line, "100.0 fps, logic 2.00 ms, render 4.00 ms per frame (100 frames)");
    const FrameStats::Figures total = stats.Total();
    EXPECT_EQ(total.frames, 150);
    EXPECT_NEAR(total.framesPerSecond, 75.0, 1e-6);
    EXPECT_NEAR(total.logicMs, 3.0, 1e-9);
    EXPECT_NEAR(total.renderMs, 6.0, 1e-9);
}

TEST(FrameStatsTest, NoFramesNoFigures) {
    const FrameStats::Figures total = FrameStats().Total();
    EXPECT_EQ(total.frames, 0);
    EXPECT_EQ(total.framesPerSecond, 0.0);
}

} // namespace
