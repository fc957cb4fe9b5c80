/*
 * Fills a run report by hand and checks its JSON: the "stats" key is absent, not zeroed, until
 * frame figures are set, and then carries all three.
 */
#include <gtest/gtest.h>

#include "game/app_core/RunReport.h"

namespace {

using Quillmoor::AppCore::RunReport;

TEST(RunReportTest, FrameFiguresAppearOnlyWhenMeasured) {
    RunReport report;
    report.frames = 90;
    EXPECT_FALSE(report.ToJson().contains("stats"));
    report.stats = RunReport::FrameFigures{128.5, 0.25, 6.5};
    const auto json = report.ToJson();
    EXPECT_EQ(json.at("frames"), 90);
    EXPECT_EQ(json.at("stats").at("framesPerSecond"), 128.5);
    EXPECT_EQ(json.at("stats").at("logicMs"), 0.25);
    EXPECT_EQ(json.at("stats").at("renderMs"), 6.5);
}

} // namespace
