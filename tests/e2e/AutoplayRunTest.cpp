// The game playing itself (--autoplay) as a player's release game runs: with the logger switched
// off after start-up and without the testers' shortcuts, it wins every round through pointer
// input, saves the progress and the money at the menu and exits 0, and the report's counts come
// from the whole run, also from the time the logger was off.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/SqlitePreferenceStore.h"

#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameRunner.h"
#include "game/configs/LevelsConfig.h"

#include "tests/support/EngineHost.h"
#include "tests/support/TempDirectory.h"

namespace {

using Quillmoor::AppCore::GameRunner;
using Quillmoor::AppCore::LaunchOptions;

class AutoplayRunTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Application::SetDevelopmentBuild(false); }
    void TearDown() override {
        Engine::Application::SetDevelopmentBuild(_developmentBuild);
        Engine::Logger::SetEnabled(true);
    }
    /// Runs the headless game with `extra` after the data folder and report of the test.
    int Run(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless",           "--frame-time", "0.0166", "--data-dir",
                                         folder.Path().string(), "--report",     Report()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        auto options = LaunchOptions::Parse(args, error);
        EXPECT_TRUE(options) << error;
        return options ? GameRunner(*options).Run() : -1;
    }
    nlohmann::json ReadReport() const {
        std::ifstream in(Report());
        return nlohmann::json::parse(in);
    }
    std::string Report() const { return (folder / "report.json").string(); }

    Testing::TempDirectory folder;

private:
    bool _developmentBuild = Engine::Application::IsDevelopmentBuild();
};

TEST_F(AutoplayRunTest, FiveRoundsAreWonSavedAndReported) {
    ASSERT_EQ(Run({"--autoplay", "5"}), 0);
    const nlohmann::json report = ReadReport();
    // The rewards of the progress values 0 to 4, as the shipped levels configuration gives them.
    const Testing::EngineHost host;
    Quillmoor::AppCore::ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS);
    const auto* levels = Engine::AssetDatabase::Current().FindFirst<Quillmoor::Configs::LevelsConfig>();
    ASSERT_NE(levels, nullptr);
    int32_t rewards = 0;
    for (int32_t progress = 0; progress < 5; ++progress) {
        rewards += levels->GetRoundReward(progress);
    }
    EXPECT_EQ(report.at("roundsWon"), 5);
    EXPECT_EQ(report.at("roundsLost"), 0);
    EXPECT_EQ(report.at("errors"), 0);
    EXPECT_EQ(report.at("level"), 5);
    EXPECT_EQ(report.at("money"), rewards);
    const Engine::SqlitePreferenceStore store(folder / Engine::SqlitePreferenceStore::FILE_NAME);
    EXPECT_EQ(store.GetInt("Level", -1), 5);
    EXPECT_EQ(store.GetInt("Money", -1), rewards);
}

TEST_F(AutoplayRunTest, ARunStoppedBeforeItsRoundsEndsWithOneLineAndCode1) {
    testing::internal::CaptureStderr();
    const int code = Run({"--autoplay", "3", "--frames", "600"});
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(stderrText.find("quillmoor: autoplay ended after "), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find(" of 3 rounds"), std::string::npos) << stderrText;
    EXPECT_LT(ReadReport().at("roundsWon").get<int>(), 3);
}

} // namespace
