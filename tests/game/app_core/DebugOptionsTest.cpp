// The debug options through the headless panel, as a tester reaches them on the started game:
// the entries are handed over at start-up, money and level read and write MData with negative
// values stored as 0, the win entry ends the round as won, the level jumps reload the world on the
// next or previous level and start a round there, and resetting the data gives the next start a
// first launch.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/data/Preferences.h"
#include "engine/services/DebugPanel.h"

#include "game/Events.h"
#include "game/app_core/DebugOptions.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/data_containers/LevelFile.h"
#include "game/data_containers/LevelLibrary.h"

#include "tests/support/EngineHost.h"
#include "tests/support/game/GameplayHost.h"
#include "tests/support/game/WholeGameTest.h"

namespace {

using Quillmoor::AppCore::DebugOptions;
using Quillmoor::AppManagers::MData;

// The name must match the one the game registers. Callers then use the entry's read, write or
// invoke, so the tests pass through the panel instead of calling DebugOptions directly.
const Engine::DebugOption& Entry(const char* name) {
    return Engine::DebugPanel::Headless().Option(name);
}

/// Six small solvable levels, "Level_1" to "Level_6".
Quillmoor::DataContainers::LevelLibrary SixLevels() {
    std::vector<Quillmoor::DataContainers::LevelDescription> levels;
    for (int i = 1; i <= 6; ++i) {
        std::string error;
        // The number goes into the level's name, so i = 3 gives "Level_3" and a test can tell from
        // the name alone which level was loaded.
        auto level = Quillmoor::DataContainers::LevelFile::Parse(R"({"format":1,"name":"Level_)" + std::to_string(i) +
                                                                     R"(","size":[3,2],
                "waypoints":[{"cell":[0,0]},{"cell":[2,0]}],"cubes":[{"cell":[1,1],"walkable":["Back"]}]})",
                                                                 "level", error);
        EXPECT_TRUE(level) << error;
        // The ASSERT macros need a function returning void, so the failure is recorded with EXPECT
        // and the loop left by hand. Without the break, the empty result would be dereferenced
        // below.
        if (!level) {
            break;
        }
        levels.push_back(*level);
    }
    return Quillmoor::DataContainers::LevelLibrary::Of(levels);
}

// Only the engine host runs here and nothing creates MData, so the setters have nowhere to store a
// value and the level still reads 0 after 3 was written.
TEST(DebugOptionsOffTest, WithoutTheDataManagerThePropertiesReadZeroAndIgnoreWrites) {
    Testing::EngineHost host;
    DebugOptions& options = DebugOptions::Instance();
    EXPECT_EQ(options.CurrentMoney(), 0);
    options.SetCurrentMoney(50);
    options.SetCurrentLevel(3);
    EXPECT_EQ(options.CurrentLevel(), 0);
}

/// The shipped game booted with the debug panel enabled, as a tester's --debug run.
class DebugOptionsTest : public Testing::WholeGameTest {
protected:
    DebugOptionsTest() : WholeGameTest(std::nullopt, {.dataDir = {}, .debug = true}) {}
};

TEST_F(DebugOptionsTest, TheStartedGameHandsItsEntriesToThePanel) {
    std::vector<std::string> names;
    for (const auto& option : Engine::DebugPanel::Headless().Options()) {
        names.push_back(option.name);
    }
    // The whole list is compared, so the order of the entries counts as well as their names, and a
    // new entry has to be added here.
    EXPECT_EQ(names, (std::vector<std::string>{"ResetData", "CurrentMoney", "CurrentLevel", "WinRound",
                                               "LaunchNextLevel", "LaunchPreviousLevel"}));
    EXPECT_EQ(Engine::DebugPanel::Headless().InitializeCount(), 1);
}

TEST_F(DebugOptionsTest, MoneyAndLevelAreReadAndWrittenWithNegativeValuesStoredAsZero) {
    const struct {
        const char* entry;
        int written;
        int stored;
    } cases[] = {{"CurrentMoney", 120, 120}, {"CurrentMoney", -5, 0}, {"CurrentLevel", 4, 4}, {"CurrentLevel", -2, 0}};
    // Each negative write follows a positive one to the same entry, so the 0 read back cannot be a
    // leftover starting value: CurrentMoney holds 120 before -5 turns it into 0.
    for (const auto& c : cases) {
        Entry(c.entry).write(c.written);
        EXPECT_EQ(Entry(c.entry).read(), c.stored) << c.entry << " " << c.written;
    }
    Entry("CurrentLevel").write(4);
    // The stored level counts from zero and the labels from one. One write through the entry must
    // set both Level and LevelIndicator, or the labels would disagree with the level played.
    EXPECT_EQ(data->Level.Value(), 4);
    EXPECT_EQ(data->LevelIndicator.Value(), 4) << "the labels show level 5";
    Entry("CurrentMoney").write(-5);
    EXPECT_EQ(data->Money.Value(), 0);
}

TEST_F(DebugOptionsTest, WinRoundRaisesTheWinCondition) {
    int wins = 0;
    Engine::Disposable watch = Quillmoor::Events::WinConditionReached.Subscribe([&wins] { ++wins; });
    Entry("WinRound").invoke();
    EXPECT_EQ(wins, 1);
}

TEST_F(DebugOptionsTest, LevelJumpsReloadTheWorldOnTheNewLevelAndStartARoundThere) {
    // The last case is the lower edge: there is no level before index 0, so the jump stays at 0
    // but must still reload the world and start a round.
    const struct {
        const char* entry;
        int from;
        int to;
    } cases[] = {{"LaunchNextLevel", 2, 3}, {"LaunchPreviousLevel", 3, 2}, {"LaunchPreviousLevel", 0, 0}};
    // The subscriptions below capture these counters by reference. Being declared first, the
    // counters are destroyed last and outlive both handlers.
    int rounds = 0;
    int reloads = 0;
    world->UseLevels(SixLevels());
    Engine::Disposable watchRounds = Quillmoor::Events::RoundStarted.Subscribe([&rounds] { ++rounds; });
    Engine::Disposable watchReloads = world->LevelReloading.Subscribe([&reloads] { ++reloads; });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " from " + std::to_string(c.from));
        data->Level.SetValue(c.from);
        data->LevelIndicator.SetValue(c.from);
        // The counts are taken before the entry is invoked, so an event raised during the call
        // itself is still seen as new.
        const int roundsBefore = rounds;
        const int reloadsBefore = reloads;
        Entry(c.entry).invoke();
        // The round need not have started when invoke returns, so the host runs until it does. The
        // limit of 600 turns a jump that never starts a round into a failure, not an endless wait.
        ASSERT_TRUE(game.Host().RunUntil([&] { return rounds > roundsBefore; }, 600));
        EXPECT_EQ(rounds, roundsBefore + 1);
        EXPECT_GT(reloads, reloadsBefore) << "the world is reloaded, not kept";
        EXPECT_EQ(data->Level.Value(), c.to);
        EXPECT_EQ(data->LevelIndicator.Value(), c.to);
        // Level is an index and LevelNumber counts from one: a jump from index 2 to 3 must report
        // number 4 and the name "Level_4".
        EXPECT_EQ(world->CurrentLevelAnalyticsData().LevelNumber, c.to + 1) << "the round runs on the level jumped to";
        EXPECT_EQ(world->CurrentLevelAnalyticsData().LevelName, "Level_" + std::to_string(c.to + 1));
    }
}

TEST_F(DebugOptionsTest, ResetDataWipesTheStoreAndQuits) {
    // Values unlike those of a first launch are set first, so that a manager saving its state
    // during shutdown would leave keys behind for the check below to find.
    data->Level.SetValue(6);
    data->Money.SetValue(300);
    data->TutorialCompleted.SetValue(true);
    Entry("ResetData").invoke();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    // ResetData only asks for the quit. The game is shut down before the keys are checked, so
    // writes made while it closes are covered too.
    game.Quit();
    for (const char* key :
         {MData::LEVEL_KEY, MData::MONEY_KEY, MData::TUTORIAL_COMPLETED_KEY, MData::GAMES_PLAYED_KEY}) {
        EXPECT_FALSE(Engine::Preferences::Current().HasKey(key)) << key << ": nothing is written back on the way out";
    }
}

TEST(DebugOptionsLevelTest, AfterSettingTheLevelTheNextLoadedLevelIsTheOneAfterIt) {
    Testing::GameplayHost game;
    game.Host().Step(2);
    game.World().UseLevels(SixLevels());
    DebugOptions::Instance().SetCurrentLevel(4);
    EXPECT_EQ(MData::Resolve()->LevelIndicator.Value(), 4) << "the labels show level 5";
    auto load = game.World().LoadLevel();
    game.Host().Step(2);
    ASSERT_TRUE(load.IsCompleted());
    // Index 4 is the fifth level, so its number is 5 and its name "Level_5".
    EXPECT_EQ(game.World().CurrentLevelAnalyticsData().LevelNumber, 5);
    EXPECT_EQ(game.World().CurrentLevelAnalyticsData().LevelName, "Level_5");
}

} // namespace
