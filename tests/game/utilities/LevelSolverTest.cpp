#include <gtest/gtest.h>

#include "game/data_containers/LevelFile.h"
#include "game/utilities/CubeOrientation.h"
#include "game/utilities/LevelSolver.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::Components::CubeSides;
using Quillmoor::Utilities::CubeOrientation;
using Quillmoor::Utilities::LevelSolver;

TEST(CubeOrientationTest, RollingBringsTheTrailingFaceUp) {
    const struct {
        Int2 direction;
        CubeSides up;
    } cases[] = {{Int2::right, CubeSides::Left},
                 {Int2::left, CubeSides::Right},
                 {Int2::up, CubeSides::Front},
                 {Int2::down, CubeSides::Back}};
    for (const auto& c : cases) {
        EXPECT_EQ(CubeOrientation().Rolled(c.direction).UpFace(), c.up) << c.direction.x << "," << c.direction.y;
    }
}

TEST(CubeOrientationTest, RollsComposeLikeARealCube) {
    CubeOrientation cube;
    for (int i = 0; i < 4; ++i) {
        cube = cube.Rolled(Int2::right);
    }
    EXPECT_EQ(cube, CubeOrientation());
    EXPECT_EQ(CubeOrientation().Rolled(Int2::up).Rolled(Int2::down), CubeOrientation());
    EXPECT_EQ(CubeOrientation().Rolled(Int2::right).Rolled(Int2::right).UpFace(), CubeSides::Bottom);
    // Right then up: Left came up, then the face toward the viewer (Front) comes up.
    EXPECT_EQ(CubeOrientation().Rolled(Int2::right).Rolled(Int2::up).UpFace(), CubeSides::Front);
    EXPECT_NE(CubeOrientation().Rolled(Int2::right).Rolled(Int2::up).Key(),
              CubeOrientation().Rolled(Int2::up).Rolled(Int2::right).Key());
}

Quillmoor::DataContainers::LevelDescription Level(const char* text) {
    std::string error;
    auto level = Quillmoor::DataContainers::LevelFile::Parse(text, "test.json", error);
    EXPECT_TRUE(level) << error;
    return level.value_or(Quillmoor::DataContainers::LevelDescription{});
}

TEST(LevelSolverTest, FindsTheFewestRolls) {
    // The cube must come down into the gap with its Back face up.
    auto solution = LevelSolver::Solve(Level(R"({"format":1,"name":"L","size":[3,2],
        "waypoints":[{"cell":[0,0]},{"cell":[2,0]}],"cubes":[{"cell":[1,1],"walkable":["Back"]}]})"));
    ASSERT_TRUE(solution);
    ASSERT_EQ(solution->Par(), 1);
    EXPECT_EQ(solution->moves[0].cell, Int2(1, 1));
    EXPECT_EQ(solution->moves[0].direction, Int2::down);
}

TEST(LevelSolverTest, AdjacentWaypointsStillNeedOneRoll) {
    // The character only looks for a path after a roll.
    auto solution = LevelSolver::Solve(Level(R"({"format":1,"name":"L","size":[3,1],
        "waypoints":[{"cell":[0,0]},{"cell":[1,0]}],"cubes":[{"cell":[2,0],"walkable":[]}]})"));
    EXPECT_FALSE(solution) << "the only cube is boxed in and can never roll";
    solution = LevelSolver::Solve(Level(R"({"format":1,"name":"L","size":[3,2],
        "waypoints":[{"cell":[0,0]},{"cell":[1,0]}],"cubes":[{"cell":[2,1],"walkable":[]}]})"));
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->Par(), 1);
}

TEST(LevelSolverTest, UnsolvableWhenNoFaceCarriesAPath) {
    EXPECT_FALSE(LevelSolver::Solve(Level(R"({"format":1,"name":"L","size":[3,2],
        "waypoints":[{"cell":[0,0]},{"cell":[2,0]}],"cubes":[{"cell":[1,1],"walkable":[]}]})")));
}

TEST(LevelSolverTest, ObjectPassableWaypointCanBeRolledOver) {
    // Right onto the middle waypoint (no path: the cell it left is empty), back left (the path
    // to the middle waypoint opens), then any roll lets the character step to the last one.
    auto solution = LevelSolver::Solve(Level(R"({"format":1,"name":"L","size":[4,1],
        "waypoints":[{"cell":[0,0]},{"cell":[2,0],"objectPassable":true},{"cell":[3,0]}],
        "cubes":[{"cell":[1,0],"walkable":["Top","Bottom","Left","Right"]}]})"));
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->Par(), 3);
    EXPECT_EQ(solution->moves[0].direction, Int2::right);
}

} // namespace
