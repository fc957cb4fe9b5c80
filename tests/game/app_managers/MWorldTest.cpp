#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/async/OperationCanceled.h"
#include "engine/data/AssetDatabase.h"

#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/components/CGridElement.h"
#include "game/configs/LevelsConfig.h"
#include "game/data_containers/LevelFile.h"
#include "game/templates/CharacterTemplate.h"
#include "game/utilities/LevelChoice.h"
#include "game/utilities/LevelGenerator.h"
#include "game/utilities/LevelSolver.h"

#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::AppManagers::MWorld;

size_t ObjectsNamed(Testing::EngineHost& host, const std::string& name) {
    size_t count = 0;
    for (const auto& object : host.Runtime().Objects()) {
        count += object->IsAlive() && object->GetName() == name ? 1 : 0;
    }
    return count;
}

TEST(MWorldDistanceTest, OverviewDistanceFollowsTheLevelWidth) {
    const struct {
        int width;
        float distance;
    } cases[] = {{1, 0.f}, {3, 0.f}, {4, 0.25f}, {5, 0.5f}, {7, 1.f}, {12, 1.f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MWorld::OverviewDistance(c.width), c.distance) << c.width;
    }
}

class MWorldTest : public ::testing::Test {
protected:
    Testing::GameplayHost game{true};
};

TEST_F(MWorldTest, LoadSpawnsLevelAndCharacterAndUnloadLeavesNothingBehind) {
    EXPECT_EQ(game.World().CurrentLevelAnalyticsData().LevelName, "new_player");
    EXPECT_EQ(game.World().CurrentLevelAnalyticsData().LevelNumber, 0);
    game.Play(Testing::GameplayHost::SMALL_LEVEL);
    EXPECT_TRUE(game.World().LevelLoaded.Value());
    EXPECT_EQ(game.World().CurrentLevelAnalyticsData().LevelName, "Level_Test");
    EXPECT_EQ(game.World().CurrentLevelAnalyticsData().LevelNumber, 1);
    ASSERT_TRUE(game.World().Player.Value());
    EXPECT_EQ(game.World().Player.Value()->GridPosition, Int2(0, 0));
    EXPECT_EQ(game.Level().GridNodes.size(), 6u);
    EXPECT_EQ(game.Level().GridNodes[4].Coords, Int2(1, 1));
    EXPECT_EQ(ObjectsNamed(game.Host(), "Level_Test"), 1u);
    EXPECT_EQ(ObjectsNamed(game.Host(), Quillmoor::Templates::CharacterTemplate::NAME), 1u);

    game.World().UnloadLevel();
    EXPECT_FALSE(game.World().LevelLoaded.Value());
    EXPECT_FALSE(game.World().CurrentLevel.Value());
    EXPECT_FALSE(game.World().Player.Value());
    game.Host().Step();
    EXPECT_EQ(ObjectsNamed(game.Host(), "Level_Test"), 0u);
    EXPECT_EQ(ObjectsNamed(game.Host(), Quillmoor::Templates::CharacterTemplate::NAME), 0u);
    EXPECT_EQ(ObjectsNamed(game.Host(), "Cube_0"), 0u);
}

TEST_F(MWorldTest, ALevelWithFewerThanTwoWaypointsHasNoCharacter) {
    std::string error;
    auto level = Quillmoor::DataContainers::LevelFile::Parse(Testing::GameplayHost::SMALL_LEVEL, "test", error);
    ASSERT_TRUE(level) << error;
    level->waypoints.pop_back(); // files always have two; a level built in code may not
    game.World().UseLevels(Quillmoor::DataContainers::LevelLibrary::Of({*level}));
    game.Host().Step();
    auto load = game.World().LoadLevel();
    game.Host().Step();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(game.World().CurrentLevel.Value());
    EXPECT_FALSE(game.World().Player.Value());
}

TEST_F(MWorldTest, TheGridFollowsEveryMoveAtOnce) {
    game.Play(R"({"format":1,"name":"Level_Test","size":[3,2],
      "waypoints":[{"cell":[0,0]},{"cell":[2,0]},{"cell":[2,1],"objectPassable":true}],
      "cubes":[{"cell":[1,1],"walkable":["Back"]}]})");
    auto* cube = game.Level().GetElement({1, 1});
    auto* waypoint = game.Level().GetElement({2, 1});
    ASSERT_NE(cube, nullptr);
    cube->GridPosition.SetValue({1, 0});
    EXPECT_EQ(game.Level().GetElement({1, 0}), cube);
    EXPECT_EQ(game.Level().GetElement({1, 1}), nullptr);
    EXPECT_EQ(cube->TempPreviousPosition, Int2(1, 0));
    // Onto the object-passable waypoint: its slot now holds the cube, and stays empty after the
    // cube leaves again.
    cube->GridPosition.SetValue({1, 1});
    cube->GridPosition.SetValue({2, 1});
    EXPECT_EQ(game.Level().GetElement({2, 1}), cube);
    cube->GridPosition.SetValue({1, 1});
    EXPECT_EQ(game.Level().GetElement({2, 1}), nullptr);
    EXPECT_EQ(game.Level().GetElement({1, 1}), cube);
    EXPECT_TRUE(waypoint->IsAlive());
}

// Past a list of two levels of par 1, with the Generated choice: level N is the one made from
// seed N, the same on every load, and the game wins it by the solver's rolls.
/// Plays two copies of the test level with par 1, then generated levels.
void GenerateAfterTwoLevels(Testing::GameplayHost& game) {
    Engine::AssetDatabase::Current().FindFirst<Quillmoor::Configs::LevelsConfig>()->WhenAllLevelsCompletedChoose =
        Quillmoor::DataContainers::OnAllCompletedChoose::Generated;
    std::string error;
    auto level = Quillmoor::DataContainers::LevelFile::Parse(Testing::GameplayHost::SMALL_LEVEL, "test", error);
    ASSERT_TRUE(level) << error;
    level->par = 1;
    game.World().UseLevels(Quillmoor::DataContainers::LevelLibrary::Of({*level, *level}));
    ASSERT_TRUE(game.Host().RunUntil([] { return Quillmoor::AppManagers::MData::Resolve() != nullptr; }, 10));
}

class MWorldGeneratedTest : public MWorldTest {
protected:
    void SetUp() override { GenerateAfterTwoLevels(game); }

    /// Loads the level for progress `levelIndex` and waits for it to settle.
    void LoadAt(int levelIndex) {
        Quillmoor::AppManagers::MData::Resolve()->Level.SetValue(levelIndex);
        auto load = game.World().LoadLevel();
        // On a fixed frame time a generated level is made within the load's frame.
        ASSERT_TRUE(game.Host().RunUntil([&] { return load.IsCompleted(); }, 10));
        load.GetResult();
        game.Host().Step(40);
    }

    /// The level the generator makes for progress `levelIndex` past the two listed levels.
    static Quillmoor::DataContainers::LevelDescription Expected(int levelIndex) {
        Quillmoor::Utilities::GeneratorOptions options;
        options.seed = uint64_t(levelIndex) + 1;
        options.par = Quillmoor::Utilities::LevelChoice::GeneratedPar(levelIndex, 2, 1);
        options.name = "Level_" + std::to_string(levelIndex + 1);
        return Quillmoor::Utilities::LevelGenerator::Generate(options).value();
    }

    /// Whether the loaded level has the waypoints and cubes of `expected` on their cells.
    void ExpectLoaded(const Quillmoor::DataContainers::LevelDescription& expected) {
        Quillmoor::DataContainers::LevelData& level = game.Level();
        EXPECT_EQ(level.LevelSize, expected.size);
        ASSERT_EQ(level.PlayerWaypoints.size(), expected.waypoints.size());
        for (size_t i = 0; i < expected.waypoints.size(); ++i) {
            EXPECT_EQ(level.PlayerWaypoints[i]->GridPosition.Value(), expected.waypoints[i].cell) << i;
        }
        for (const auto& cube : expected.cubes) {
            EXPECT_NE(game.CubeAt(cube.cell), nullptr) << cube.cell.x << "," << cube.cell.y;
        }
    }
};

TEST_F(MWorldGeneratedTest, LevelNIsMadeFromSeedNAndCountedAsLevelN) {
    LoadAt(1);
    EXPECT_EQ(game.World().CurrentLevelAnalyticsData().LevelName, "Level_Test") << "the list comes first";
    EXPECT_EQ(game.World().CurrentLevelAnalyticsData().LevelNumber, 2);

    const auto expected = Expected(9);
    EXPECT_EQ(expected.par, 3) << "one roll more than the last listed level, one more per five levels past it";
    LoadAt(9);
    const auto& analytics = game.World().CurrentLevelAnalyticsData();
    EXPECT_EQ(analytics.LevelNumber, 10);
    EXPECT_EQ(analytics.LevelName, "Level_10");
    EXPECT_FALSE(analytics.IsRandom);
    EXPECT_EQ(analytics.LevelLoop, 0);
    ExpectLoaded(expected);
    ASSERT_TRUE(game.World().Player.Value());
    EXPECT_EQ(game.World().Player.Value()->GridPosition, expected.waypoints[0].cell);

    LoadAt(10);
    EXPECT_EQ(game.World().CurrentLevelAnalyticsData().LevelNumber, 11);
    ExpectLoaded(Expected(10));
    LoadAt(9);
    ExpectLoaded(expected);
}

TEST(MWorldRealTimeTest, FramesGoOnWhileALevelIsMadeAndAnotherLoadEndsThatWait) {
    Testing::GameplayHost game{true, std::nullopt};
    GenerateAfterTwoLevels(game);
    // Progress 92 asks for par 20, whose search takes seconds: the load waits for it over
    // frames, not inside one; the game leaving meanwhile cancels the load and stops the search.
    Quillmoor::AppManagers::MData::Resolve()->Level.SetValue(92);
    auto hard = game.World().LoadLevel();
    game.Host().Step(3);
    EXPECT_FALSE(hard.IsCompleted());
    EXPECT_FALSE(game.World().LevelLoaded.Value());

    // Loading another level drops that search and ends the load that waited for it.
    auto easy = game.World().LoadLevel(6);
    ASSERT_TRUE(game.Host().RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return easy.IsCompleted();
        },
        20'000));
    easy.GetResult();
    ASSERT_TRUE(hard.IsCompleted());
    EXPECT_THROW(hard.GetResult(), Engine::OperationCanceled);
    EXPECT_EQ(game.World().CurrentLevelAnalyticsData().LevelName, "Level_7");
}

TEST_F(MWorldGeneratedTest, AGeneratedLevelIsWonByTheSolversRolls) {
    LoadAt(6);
    const auto solution = Quillmoor::Utilities::LevelSolver::Solve(Expected(6));
    ASSERT_TRUE(solution);
    EXPECT_TRUE(game.WinWithFlicksAtCells(solution->moves));
}

} // namespace
