// Whole runs of the headless game: it boots to initialised with its managers, keeps the player's
// data in the folder it was given, and without its configuration it reports the failure.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/data/SqlitePreferenceStore.h"

#include "game/app_core/GameRunner.h"

#include "tests/support/TempDirectory.h"

namespace {

using Quillmoor::AppCore::GameRunner;
using Quillmoor::AppCore::LaunchOptions;

class HeadlessRunTest : public ::testing::Test {
protected:
    /// Runs 300 frames of 1/60 s with the data folder and report in the test's folder.
    nlohmann::json Run(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--frames", "300",        "--frame-time",        "0.0166",
                                         "--report",   Report(),   "--data-dir", folder.Path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        auto options = LaunchOptions::Parse(args, error);
        EXPECT_TRUE(options) << error;
        EXPECT_EQ(GameRunner(*options).Run(), 0);
        std::ifstream in(Report());
        return nlohmann::json::parse(in);
    }
    std::string Report() const { return (folder / "report.json").string(); }

    ::Testing::TempDirectory folder;
};

TEST_F(HeadlessRunTest, BootsToInitialisedAndReportsTheRun) {
    const nlohmann::json report = Run();
    EXPECT_EQ(report.at("frames"), 300);
    EXPECT_EQ(report.at("appInitialized"), true);
    EXPECT_EQ(report.at("errors"), 0);
    EXPECT_EQ(report.at("warnings"), 0);
    EXPECT_EQ(report.at("registeredManagers"),
              nlohmann::json({"MCamera", "MConfig", "MData", "MDynamicDifficulty", "MInput", "MWorld", "UIManager"}));
}

TEST_F(HeadlessRunTest, TheUIManagerRegistersTheEntitiesAndTransitionsItsConfigurationLists) {
    const nlohmann::json report = Run();
    std::ifstream file(std::filesystem::path(QUILLMOOR_SOURCE_ASSETS) / "config" / "UIConfig.json");
    const nlohmann::json config = nlohmann::json::parse(file);
    // Entity templates are named after their entity's class.
    std::vector<std::string> entities;
    for (const auto& entry : config.at("UIEntities")) {
        entities.push_back(entry.at("Prefab"));
    }
    std::sort(entities.begin(), entities.end());
    std::vector<std::string> keys;
    for (const auto& entry : config.at("Transitions")) {
        keys.push_back(entry.at("Key"));
    }
    EXPECT_EQ(report.at("registeredUIEntities"), nlohmann::json(entities));
    EXPECT_EQ(report.at("uiTransitions"), nlohmann::json(keys));
    EXPECT_EQ(report.at("uiTransitions"), nlohmann::json({"CrossFade"}));
    EXPECT_EQ(report.at("errors"), 0);
}

TEST_F(HeadlessRunTest, ThePlayersDataIsSavedInTheDataFolderAtQuit) {
    Run();
    const Engine::SqlitePreferenceStore store(folder / Engine::SqlitePreferenceStore::FILE_NAME);
    // The four counters are bound after the last key that saves at once: only the save at quit
    // writes them.
    EXPECT_EQ(store.AllValues().size(), 9u);
    EXPECT_EQ(store.GetInt("LosesInARow", -1), 0);
    EXPECT_EQ(store.GetInt("SoundEnabled", -1), 1);
}

TEST_F(HeadlessRunTest, WithoutItsConfigurationTheRunNeverFinishesStartingAndSaysWhy) {
    const Testing::TempDirectory emptyAssets;
    const nlohmann::json report = Run({"--assets", emptyAssets.Path().string()});
    EXPECT_EQ(report.at("appInitialized"), false);
    // The missing folder, the missing curves, five missing assets, the refusal to start, and the
    // UI manager's two lines on its missing configuration before it destroys itself.
    EXPECT_EQ(report.at("errors"), 10);
    // The camera needs no configuration; the world manager still waits for it.
    EXPECT_EQ(report.at("registeredManagers"), nlohmann::json({"MCamera", "MData"}));
}

TEST(HeadlessRunOptionsTest, BadArgumentsAreRefusedWithAReason) {
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, not '-3'"},
        {{"--frame-time", "fast"}, "--frame-time needs a positive number of seconds, not 'fast'"},
        {{"--assets"}, "option --assets needs a value"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(c.args, error));
        EXPECT_EQ(error, c.reason);
    }
}

} // namespace
