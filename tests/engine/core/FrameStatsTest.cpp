#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

namespace {

using Engine::FrameStats;

TEST(FrameStatsTest, ReportsOncePerSecondWithThatSecondsAverages) {
    FrameStats stats;
    stats.Begin(0.0, 10.0);
    // 50 frames of 20 ms: 5 ms of logic, 10 ms of drawing and 1 ms of swap each, ending at 0.02,
    // 0.04, …, while the process uses 30 ms of CPU per frame on its threads.
    int lines = 0;
    std::string line;
    for (int i = 1; i <= 50; ++i) {
        if (auto reported = stats.AddFrame(0.02 * i, 10.0 + 0.03 * i, {0.005, 0.010, 0.001})) {
            ++lines;
            line = *reported;
        }
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(line, "50.0 fps; wall ms per frame: logic 5.00, render 10.00, swap 1.00; process CPU 30.00 ms per "
                    "frame (150 % of a core) (50 frames)");
    // The next second runs twice as fast on a quarter of a core; the total covers both.
    for (int i = 1; i <= 100; ++i) {
        if (auto reported = stats.AddFrame(1.0 + 0.01 * i, 11.5 + 0.0025 * i, {0.002, 0.004, 0.0})) {
            ++lines;
            line = *reported;
        }
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(line, "100.0 fps; wall ms per frame: logic 2.00, render 4.00, swap 0.00; process CPU 2.50 ms per "
                    "frame (25 % of a core) (100 frames)");
    const FrameStats::Figures total = stats.Total();
    EXPECT_EQ(total.frames, 150);
    EXPECT_NEAR(total.framesPerSecond, 75.0, 1e-6);
    EXPECT_NEAR(total.logicMs, 3.0, 1e-9);
    EXPECT_NEAR(total.renderMs, 6.0, 1e-9);
    EXPECT_NEAR(total.swapMs, 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(total.cpuMs, 1750.0 / 150.0, 1e-6);
    EXPECT_NEAR(total.cpuPercent, 87.5, 1e-6);
}

TEST(FrameStatsTest, NoFramesNoFigures) {
    const FrameStats::Figures total = FrameStats().Total();
    EXPECT_EQ(total.frames, 0);
    EXPECT_EQ(total.framesPerSecond, 0.0);
    EXPECT_EQ(total.cpuPercent, 0.0);
}

TEST(FrameStatsTest, ProcessCpuTimeGrowsWithWork) {
    const double before = FrameStats::ProcessCpuSeconds();
    volatile double sink = 0.0;
    double after = before;
    // Burns CPU until the clock moves; its resolution is far below a second.
    for (long i = 0; after <= before && i < 2'000'000'000L; ++i) {
        sink = sink + 1.0;
        if (i % 100'000 == 0) {
            after = FrameStats::ProcessCpuSeconds();
        }
    }
    EXPECT_GT(after, before);
}

} // namespace
