#include <gtest/gtest.h>

#include "game/app_managers/MWorld.h"
#include "game/components/CGridElement.h"
#include "game/data_containers/LevelFile.h"
#include "game/templates/CharacterTemplate.h"

#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::AppManagers::MWorld;

const char* LEVEL = R"({"format":1,"name":"Level_Test","size":[3,2],
  "waypoints":[{"cell":[0,0]},{"cell":[2,0]}],"cubes":[{"cell":[1,1],"walkable":["Back"]}]})";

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
    game.Play(LEVEL);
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
    auto level = Quillmoor::DataContainers::LevelFile::Parse(LEVEL, "test", error);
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

} // namespace
