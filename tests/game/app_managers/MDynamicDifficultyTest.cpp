// The difficulty manager against finished rounds: the rounds before adjustment starts only count,
// completed streaks move the difficulty one step toward its bounds and always start over, and a
// missing configuration aborts the registration with its error line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/data/AssetDatabase.h"

#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MDynamicDifficulty.h"
#include "game/configs/DynamicDifficultyConfig.h"

#include "tests/support/EngineHost.h"
#include "tests/support/MemoryPreferences.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using Bramblekit::Core::ManagersCore::Managers;
using Quillmoor::Events;
using Quillmoor::AppManagers::MData;
using Quillmoor::AppManagers::MDynamicDifficulty;
using Quillmoor::Configs::DynamicDifficultyConfig;

/// The data and difficulty managers, the difficulty's configuration made of `fields`.
MData& Spawn(::Testing::EngineHost& host, const std::string& fields) {
    // The fields are the inner part of the asset's JSON. What a case leaves out takes the
    // configuration's defaults, and several cases below depend on them.
    auto* config =
        static_cast<DynamicDifficultyConfig*>(::Testing::LoadConfigAsset(DynamicDifficultyConfig::TYPE_NAME, fields));
    // The data manager goes in first, since the difficulty manager keeps its counts and streaks
    // there. The step then lets the second one finish registering.
    Engine::SceneObject::Create("MData")->AddComponent<MData>();
    Engine::SceneObject::Create("MDynamicDifficulty")->AddComponent<MDynamicDifficulty>(config);
    host.Step();
    EXPECT_NE(Managers::Resolve<MDynamicDifficulty>(), nullptr);
    // The scene of `host` holds the manager, so the reference is good only as long as that host
    // lives.
    return *Managers::Resolve<MData>();
}

class MDynamicDifficultyTest : public ::testing::Test {
protected:
    ::Testing::EngineHost host;
    // Gives tests access to the stored values before the managers start, for example a streak left
    // by an earlier run.
    Engine::MemoryPreferenceStore& store = ::Testing::UseMemoryPreferences();
};

// One configuration, the rounds played on it in order (true for a win), and the state expected
// after the last round.
struct RoundsCase {
    const char* name;
    const char* fields; // the configuration asset
    std::vector<bool> rounds;
    int difficulty;
    int winsInARow;
    int losesInARow;
};

TEST(MDynamicDifficultyRoundsTest, FinishedRoundsMoveTheDifficultyByCompletedStreaks) {
    // Streak lengths not given count as one round. With bounds [0, 1], the first win raises the
    // difficulty to 1; the second completes a streak at the top, changes nothing and still clears
    // the count. With bounds [-1, 5] and two losses per step, four losses give -1 after two and
    // stay at -1 after four, again with an empty streak.
    const RoundsCase cases[] = {
        {"rounds before the start only count",
         R"("MinMaxDifficulties": [0, 5], "MatchesCoundStartAfter": 3)",
         {true, true, true},
         0,
         0,
         0},
        {"the round after the start changes the streaks",
         R"("MinMaxDifficulties": [0, 5], "MatchesCoundStartAfter": 3, "WinsInARowToIncreaseDifficulty": 2)",
         {true, true, true, true},
         0,
         1,
         0},
        {"two wins raise by one and reset",
         R"("MinMaxDifficulties": [0, 5], "WinsInARowToIncreaseDifficulty": 2)",
         {true, true},
         1,
         0,
         0},
        {"a loss breaks the win streak",
         R"("MinMaxDifficulties": [0, 5], "WinsInARowToIncreaseDifficulty": 2)",
         {true, false, true},
         0,
         1,
         0},
        {"at the top a completed streak still resets", R"("MinMaxDifficulties": [0, 1])", {true, true}, 1, 0, 0},
        {"above-zero bounds never pull the start up", R"("MinMaxDifficulties": [2, 5])", {false}, 0, 0, 0},
        {"and a win streak still climbs from zero", R"("MinMaxDifficulties": [2, 5])", {false, true}, 1, 0, 0},
        {"a win resets a loss streak one short",
         R"("MinMaxDifficulties": [-5, 5], "LosesInARowToDecreaseDifficulty": 3, "WinsInARowToIncreaseDifficulty": 2)",
         {false, false, true},
         0,
         1,
         0},
        {"a loss streak lowers toward a negative bound",
         R"("MinMaxDifficulties": [-1, 5], "LosesInARowToDecreaseDifficulty": 2)",
         {false, false, false, false},
         -1,
         0,
         0},
    };
    // Each case gets a new host and an empty store, because streaks and round counts are stored
    // and would otherwise carry over into the next case.
    for (const RoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ::Testing::EngineHost host;
        ::Testing::UseMemoryPreferences();
        MData& data = Spawn(host, c.fields);
        // A round is dealt with inside Execute, so the values can be checked straight after the
        // loop without a step.
        for (bool won : c.rounds) {
            Events::RoundFinished.Execute(won);
        }
        // Counts all rounds, including those before adjustment starts; with MatchesCoundStartAfter
        // 3, four wins give four rounds played but a streak of just 1.
        EXPECT_EQ(data.RoundsPlayed.Value(), static_cast<int>(c.rounds.size()));
        EXPECT_EQ(data.CurrentDifficulty.Value(), c.difficulty);
        EXPECT_EQ(data.WinsInARow.Value(), c.winsInARow);
        EXPECT_EQ(data.LosesInARow.Value(), c.losesInARow);
    }
}

TEST_F(MDynamicDifficultyTest, StreaksSurviveARestartButTheDifficultyStartsAtZero) {
    // Stored before Spawn, because the data manager loads its values as it is enabled.
    store.SetInt(MData::WINS_IN_A_ROW_KEY, 1);
    store.SetInt(MData::ROUNDS_PLAYED_KEY, 7);
    MData& data = Spawn(host, R"("MinMaxDifficulties": [0, 5], "WinsInARowToIncreaseDifficulty": 2)");
    EXPECT_EQ(data.CurrentDifficulty.Value(), 0);
    // The stored streak of 1 becomes 2, which is the length required, so a single win in this run
    // is enough to raise the difficulty. The stored 7 rounds become 8.
    Events::RoundFinished.Execute(true);
    EXPECT_EQ(data.CurrentDifficulty.Value(), 1) << "the stored win completes the streak";
    EXPECT_EQ(data.RoundsPlayed.Value(), 8);
}

TEST_F(MDynamicDifficultyTest, TheConfigurationIsBroughtIntoRangeOnLoad) {
    // Each value is outside what the manager can use: fractions in the bounds, a negative start,
    // and streak lengths below 1.
    auto* config = static_cast<DynamicDifficultyConfig*>(::Testing::LoadConfigAsset(
        DynamicDifficultyConfig::TYPE_NAME, R"("MinMaxDifficulties": [-1.7, 4.9], "MatchesCoundStartAfter": -4,
           "WinsInARowToIncreaseDifficulty": 0, "LosesInARowToDecreaseDifficulty": -2)"));
    ASSERT_NE(config, nullptr);
    // The bounds lose their fraction toward zero: -1.7 becomes -1, where rounding down would give
    // -2, and 4.9 becomes 4.
    EXPECT_EQ(config->MinMaxDifficulties.x, -1.f);
    EXPECT_EQ(config->MinMaxDifficulties.y, 4.f);
    EXPECT_EQ(config->MatchesCoundStartAfter, 0);
    // A streak needs at least one round, so both 0 and -2 are raised to 1.
    EXPECT_EQ(config->WinsInARowToIncreaseDifficulty, 1);
    EXPECT_EQ(config->LosesInARowToDecreaseDifficulty, 1);
}

TEST_F(MDynamicDifficultyTest, WithoutItsConfigurationItSaysSoAndNeverRegisters) {
    Engine::SceneObject::Create("MData")->AddComponent<MData>();
    Engine::SceneObject::Create("MDynamicDifficulty")->AddComponent<MDynamicDifficulty>(nullptr);
    host.Step();
    EXPECT_EQ(Managers::Resolve<MDynamicDifficulty>(), nullptr);
    // The total comes first, so the line counted next is the only error; a missing configuration
    // must not cause further ones.
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "[DynamicDifficultyManager]: Difficulty config is not stated"),
              1u);
    // Rounds are counted by the difficulty manager and not by the data manager, so without it the
    // finished round leaves RoundsPlayed at 0.
    Events::RoundFinished.Execute(true);
    EXPECT_EQ(Managers::Resolve<MData>()->RoundsPlayed.Value(), 0) << "rounds play without adjustment";
}

} // namespace
