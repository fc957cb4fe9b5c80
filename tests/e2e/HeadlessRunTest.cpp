// Whole runs of the headless game: it boots to initialised with its managers, keeps the player's
// data in the folder it was given, and ends a start-up that cannot finish with exit code 1 and one
// line saying why; damaged input it can play around is reported in one line and the run goes on.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/data/SqlitePreferenceStore.h"

#include "game/app_core/GameRunner.h"
#include "game/app_core/RunLog.h"

#include "tests/support/TempDirectory.h"

namespace {

using Quillmoor::AppCore::GameRunner;
using Quillmoor::AppCore::LaunchOptions;

// Fixture for whole headless runs. Run() builds a command line, parses it, plays the game to its
// end and hands back the JSON report the run wrote. The data folder and the report share one
// temporary folder that belongs to the single test, so no test sees another's store.
class HeadlessRunTest : public ::testing::Test {
protected:
    /// Runs 300 frames of 1/60 s with the data folder and report in the test's folder.
    nlohmann::json Run(std::vector<std::string> extra = {}) {
        // 300 frames of 0.0166 s make 4.98 s of game time, which has to be enough for start-up to
        // finish.
        std::vector<std::string> args = {"--headless", "--frames", "300",        "--frame-time",        "0.0166",
                                         "--report",   Report(),   "--data-dir", folder.Path().string()};
        // Extra options go after the fixed ones: Run({"--level", "2"}) yields a command line
        // ending in --level 2.
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        auto options = LaunchOptions::Parse(args, error);
        EXPECT_TRUE(options) << error;
        EXPECT_EQ(GameRunner(*options).Run(), 0);
        std::ifstream in(Report());
        // parse throws on a missing, empty or cut-off report, so a run that wrote none fails the
        // test here.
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
    // JSON arrays compare element by element, so both the names and their alphabetical order must
    // match; a newly registered manager has to be added here in its place.
    EXPECT_EQ(report.at("registeredManagers"), nlohmann::json({"MCamera", "MConfig", "MData", "MDynamicDifficulty",
                                                               "MGame", "MInput", "MWorld", "UIManager"}));
}

TEST_F(HeadlessRunTest, TheUIManagerRegistersTheEntitiesAndTransitionsItsConfigurationLists) {
    const nlohmann::json report = Run();
    std::ifstream file(std::filesystem::path(QUILLMOOR_SOURCE_ASSETS) / "config" / "UIConfig.json");
    const nlohmann::json config = nlohmann::json::parse(file);
    // Entity templates are named after their entity's class.
    std::vector<std::string> entities;
    // at() throws when a key is absent, so a renamed configuration field fails the test instead of
    // yielding an empty list.
    for (const auto& entry : config.at("UIEntities")) {
        entities.push_back(entry.at("Prefab"));
    }
    // The entities are compared in sorted order, while the transition keys below must match in the
    // order the configuration gives them.
    std::sort(entities.begin(), entities.end());
    std::vector<std::string> keys;
    for (const auto& entry : config.at("Transitions")) {
        keys.push_back(entry.at("Key"));
    }
    EXPECT_EQ(report.at("registeredUIEntities"), nlohmann::json(entities));
    EXPECT_EQ(report.at("uiTransitions"), nlohmann::json(keys));
    // Comparing with the configuration alone would also pass if both lists were empty; naming the
    // key rules that out.
    EXPECT_EQ(report.at("uiTransitions"), nlohmann::json({"CrossFade"}));
    EXPECT_EQ(report.at("errors"), 0);
}

TEST_F(HeadlessRunTest, ThePlayersDataIsSavedInTheDataFolderAtQuit) {
    // The runner inside Run() is a temporary, gone when Run() returns, so the store opened next
    // holds what the finished run left on disk.
    Run();
    const Engine::SqlitePreferenceStore store(folder / Engine::SqlitePreferenceStore::FILE_NAME);
    // The four counters are bound after the last key that saves at once: only the save at quit
    // writes them.
    EXPECT_EQ(store.AllValues().size(), 9u);
    // The fallback of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(store.GetInt("LosesInARow", -1), 0);
    EXPECT_EQ(store.GetInt("SoundEnabled", -1), 1);
}

/// Rewrites the JSON file `name` under `assets` through `edit`.
void EditJson(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json json;
    // The temporary stream closes at the end of this statement, before the same file is opened
    // again for writing.
    std::ifstream(file) >> json;
    edit(json);
    std::ofstream(file, std::ios::trunc) << json.dump(2);
}

/// The last line of `text`.
std::string LastLine(const std::string& text) {
    // getline yields no extra empty line after a final newline: "a\nb\n" gives "b", and empty text
    // gives an empty string.
    std::istringstream lines(text);
    std::string last;
    for (std::string line; std::getline(lines, line);) {
        last = line;
    }
    return last;
}

// Each case damages its own copy of the assets or seeds a stored level, then runs the game. A
// failing start is judged by its last stderr line, a run that goes on by the single entry logged
// above Info.
TEST_F(HeadlessRunTest, StartUpInputIsCheckedAndAFailureEndsTheRunWithOneLine) {
    using Assets = const std::filesystem::path&;
    const struct {
        const char* what;
        std::function<void(Assets)> edit;
        // Without a value the test creates no store, so the run starts as a new player's.
        std::optional<int> storedLevel;
        int code;
        // Exit code 1: the last line on stderr. Exit code 0: the one error or warning logged.
        std::string line;
    } cases[] = {
        {"an asset folder without configuration", [](Assets a) { std::filesystem::remove_all(a / "config"); },
         std::nullopt, 1, "quillmoor: {assets}/config: no configuration folder; the asset folder must hold \"config\""},
        {"a missing configuration asset", [](Assets a) { std::filesystem::remove(a / "config/CoreConfig.json"); },
         std::nullopt, 1, "quillmoor: start-up failed: configuration missing or refused: CoreConfig"},
        {"a misspelt configuration field",
         [](Assets a) {
             // The correct field stays in place, so the file is refused for the unknown name and
             // not for a missing field.
             EditJson(a / "config/CoreConfig.json",
                      [](nlohmann::json& j) { j["TimePerTileRn"] = j["TimePerTileRun"]; });
         },
         std::nullopt, 1, "quillmoor: start-up failed: configuration missing or refused: CoreConfig"},
        {"a configuration field given twice",
         [](Assets a) {
             // Edited as text, because a parsed JSON object holds one value per key and could not
             // be written back with a duplicate. The new pair goes right after the opening brace:
             // {"A": 1} becomes {"EnableDevPanel": true,"A": 1}.
             const auto file = a / "config/DevConfig.json";
             std::stringstream text;
             text << std::ifstream(file).rdbuf();
             std::string json = text.str();
             json.insert(json.find('{') + 1, "\"EnableDevPanel\": true,");
             std::ofstream(file, std::ios::trunc) << json;
         },
         std::nullopt, 1, "quillmoor: start-up failed: configuration missing or refused: DevConfig"},
        {"every level file refused", [](Assets a) { std::filesystem::remove_all(a / "levels"); }, std::nullopt, 1,
         "quillmoor: start-up failed: the level behind the menu could not be loaded: the level list is empty"},
        {"the last level refused with the player past the end",
         [](Assets a) { std::filesystem::remove(a / "levels/Level_40.json"); }, 45, 0,
         "{assets}/levels/Level_40.json: couldn't open the file (No such file or directory)"},
        {"a negative stored Level", [](Assets) {}, -4, 0, "level index -4 is less than 0; level 0 is played"},
        {"an unknown character template",
         [](Assets a) {
             EditJson(a / "config/CoreConfig.json", [](nlohmann::json& j) { j["PlayerPrefab"] = "Nobody"; });
         },
         std::nullopt, 0, "The character template 'Nobody' is not known; the level has no character."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Testing::TempDirectory run;
        const std::filesystem::path assets = run / "assets";
        // The edits delete and rewrite files, so they work on a copy and the source assets stay
        // whole for the next case.
        std::filesystem::copy(QUILLMOOR_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
        c.edit(assets);
        if (c.storedLevel) {
            // The store's scope ends before the run opens the same file.
            Engine::SqlitePreferenceStore store(run / Engine::SqlitePreferenceStore::FILE_NAME);
            store.SetInt("Level", *c.storedLevel);
            ASSERT_TRUE(store.Save());
        }
        std::string error;
        const auto options = LaunchOptions::Parse({"--headless", "--frames", "300", "--frame-time", "0.0166",
                                                   "--data-dir", run.Path().string(), "--assets", assets.string()},
                                                  error);
        ASSERT_TRUE(options) << error;
        std::string line = c.line;
        // The temporary path is known only now; 8 is the length of "{assets}". Lines without the
        // placeholder stay as they are.
        if (const size_t at = line.find("{assets}"); at != std::string::npos) {
            line.replace(at, 8, assets.string());
        }

        // Created after the store is seeded, so the entries counted below come from the run
        // itself.
        Engine::LogCapture logs;
        testing::internal::CaptureStderr();
        const int code = GameRunner(*options).Run();
        // Ends the capture; googletest allows one stderr capturer at a time, so this must happen
        // before the next case starts its own.
        const std::string stderrText = testing::internal::GetCapturedStderr();

        EXPECT_EQ(code, c.code) << stderrText;
        if (c.code != 0) {
            // Log output may come before it, so only the last line is compared, but that one in
            // full.
            EXPECT_EQ(LastLine(stderrText), line);
            continue;
        }
        std::vector<std::string> reported;
        for (const Engine::LogEntry& entry : logs.Entries()) {
            if (entry.level != Engine::LogLevel::Info) {
                reported.push_back(entry.message);
            }
        }
        EXPECT_EQ(reported.size(), 1u) << stderrText;
        // The size check above does not stop the test, so the empty test guards reported[0]. The
        // message may hold more text around the expected line.
        EXPECT_TRUE(!reported.empty() && reported[0].find(line) != std::string::npos) << stderrText;
    }
}

TEST_F(HeadlessRunTest, TheLevelSandboxLeavesThePlayersStoreAlone) {
    // 2000 letters are no SQLite database, so a run that opened the store and repaired or replaced
    // it would change the file or add another.
    const std::string damaged(2000, 'z');
    const std::filesystem::path store = folder.Write(Engine::SqlitePreferenceStore::FILE_NAME, damaged);
    Run({"--level", "2"});
    std::stringstream text;
    text << std::ifstream(store).rdbuf();
    EXPECT_EQ(text.str(), damaged) << "neither moved aside nor written";
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // The run's own log file is no part of the store.
        const auto name = entry.path().filename();
        // Counts whatever is neither the report nor the run log. The untouched store makes 1; a
        // copy moved aside would make it 2.
        files += name == "report.json" || name == Quillmoor::AppCore::RunLog::FILE_NAME ? 0 : 1;
    }
    EXPECT_EQ(files, 1u);
}

// Needs no fixture: parsing fails before any runner exists, so no folder or report is involved.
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
        {{"--hint"}, "--hint needs --level or --level-file"},
        {{"--autoplay", "0"}, "--autoplay needs a number of rounds from 1, not '0'"},
        {{"--autoplay", "3", "--level", "1"},
         "--autoplay plays the game's own rounds and cannot be combined with --level or --level-file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(c.args, error));
        // The whole message is compared, so rewording a reason in the parser means changing it
        // here too.
        EXPECT_EQ(error, c.reason);
    }
}

} // namespace
