#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/app_core/GameRunner.h"

namespace {

using Quillmoor::AppCore::GameRunner;
using Quillmoor::AppCore::LaunchOptions;

TEST(HeadlessRunTest, BootsToInitialisedAndReportsTheRun) {
    const auto dir = std::filesystem::temp_directory_path() / ("quillmoor-e2e-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    auto options = LaunchOptions::Parse({"--headless", "--frames", "300", "--frame-time", "0.0166", "--report",
                                         (dir / "report.json").string(), "--data-dir", dir.string()},
                                        error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(GameRunner(*options).Run(), 0);

    std::ifstream in(dir / "report.json");
    const nlohmann::json report = nlohmann::json::parse(in);
    EXPECT_EQ(report.at("frames"), 300);
    EXPECT_EQ(report.at("appInitialized"), true);
    EXPECT_EQ(report.at("errors"), 0);
    EXPECT_EQ(report.at("warnings"), 0);
    EXPECT_TRUE(report.at("registeredManagers").is_array());
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRunTest, BadArgumentsAreRefusedWithAReason) {
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, not '-3'"},
        {{"--frame-time", "fast"}, "--frame-time needs a positive number of seconds, not 'fast'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(c.args, error));
        EXPECT_EQ(error, c.reason);
    }
}

} // namespace
