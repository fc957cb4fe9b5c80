#include <string>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"

#include "game/Events.h"
#include "game/data_containers/LevelFile.h"
#include "game/utilities/CubeOrientation.h"
#include "game/utilities/LevelSolver.h"

#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::Components::CubeSides;
using Quillmoor::Utilities::CubeOrientation;
using Quillmoor::Utilities::LevelSolver;
using Quillmoor::Utilities::SolverOptions;
using Quillmoor::Utilities::SolverOutcome;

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

// Two object-passable cubes. Rolling the one on (0,0) right onto the other hides that one in the
// grid; rolling the hidden one away left then clears the slot both stood on, so the cube still
// there is no longer seen by the path search until it rolls up and back down onto it again.
constexpr const char* STACKED_CUBES = R"({"format":1,"name":"Stacked","size":[3,2],
    "waypoints":[{"cell":[2,0]},{"cell":[0,1]}],
    "cubes":[{"cell":[1,0],"walkable":["Right","Bottom","Back"],"objectPassable":true},
             {"cell":[0,0],"walkable":["Left","Front"],"objectPassable":true}]})";

TEST(LevelSolverTest, StatesDifferInWhatTheGridSlotsShow) {
    const auto result = LevelSolver::Search(Level(STACKED_CUBES));
    ASSERT_EQ(result.outcome, SolverOutcome::Solved);
    ASSERT_EQ(result.solution.Par(), 4);
    // Each move names the cell its cube stands on at that point; one of them is the cell the two
    // cubes share after the first roll, left by the cube the grid no longer shows.
    Int2 cells[] = {{1, 0}, {0, 0}};
    bool hiddenCubeRolled = false;
    for (const auto& move : result.solution.moves) {
        ASSERT_GE(move.cube, 0);
        ASSERT_LT(move.cube, 2);
        EXPECT_EQ(move.cell, cells[move.cube]);
        hiddenCubeRolled |= move.cube == 0 && move.cell == Int2(1, 0);
        cells[move.cube] = cells[move.cube] + move.direction;
    }
    EXPECT_TRUE(hiddenCubeRolled);
}

TEST(LevelSolverTest, TheGameWinsWithTheSolversRolls) {
    // The solution played through pointer events: each flick starts where the camera shows the
    // moved cube's cell.
    Testing::GameplayHost game(true);
    bool won = false;
    Engine::Disposable wins = Quillmoor::Events::WinConditionReached.Subscribe([&won] { won = true; });
    game.Play(STACKED_CUBES);
    const auto result = LevelSolver::Search(Level(STACKED_CUBES));
    ASSERT_EQ(result.outcome, SolverOutcome::Solved);
    for (const auto& move : result.solution.moves) {
        EXPECT_FALSE(won);
        const glm::vec3 centre = move.cell.ToXZVector() + glm::vec3(0.5f, 0.5f, 0.5f);
        const glm::vec2 from(Engine::Camera::Main()->WorldToScreenPoint(centre));
        game.Host().Drag(from, from + glm::vec2(move.direction.x, move.direction.y) * game.FLICK_PIXELS, 4);
        game.Settle(3.f);
    }
    EXPECT_TRUE(won);
}

TEST(LevelSolverTest, RunningOutOfStatesIsNotUnsolvable) {
    // No face carries a path, so nothing wins: the search either proves it or gives up.
    const char* text = R"({"format":1,"name":"L","size":[4,3],
        "waypoints":[{"cell":[0,0]},{"cell":[3,2]}],
        "cubes":[{"cell":[1,1],"walkable":[]},{"cell":[2,1],"walkable":[]}]})";
    SolverOptions small;
    small.maxStates = 1000;
    const auto limited = LevelSolver::Search(Level(text), small);
    EXPECT_EQ(limited.outcome, SolverOutcome::GaveUp);
    EXPECT_GT(limited.states, small.maxStates);
    EXPECT_TRUE(limited.solution.moves.empty());
    const auto full = LevelSolver::Search(Level(text));
    EXPECT_EQ(full.outcome, SolverOutcome::Unsolvable);
    EXPECT_GT(full.states, limited.states);
}

TEST(LevelSolverTest, ManyWaypointsEachGetTheirOwnStateBit) {
    // 40 waypoints in a snake, each next to the one before: every roll moves the character one
    // waypoint on, so 39 rolls win. The last eight lie in the cube's row and may be rolled over.
    std::string waypoints;
    auto add = [&](int x, int y, bool passable) {
        waypoints += std::string(waypoints.empty() ? "" : ",") + "{\"cell\":[" + std::to_string(x) + "," +
                     std::to_string(y) + "]" + (passable ? ",\"objectPassable\":true}" : "}");
    };
    for (int x = 0; x < 16; ++x) {
        add(x, 0, false);
    }
    for (int x = 15; x >= 0; --x) {
        add(x, 1, false);
    }
    for (int x = 0; x < 8; ++x) {
        add(x, 2, true);
    }
    const auto result = LevelSolver::Search(Level((R"({"format":1,"name":"L","size":[16,3],"waypoints":[)" + waypoints +
                                                   R"(],"cubes":[{"cell":[15,2],"walkable":[]}]})")
                                                      .c_str()));
    ASSERT_EQ(result.outcome, SolverOutcome::Solved);
    EXPECT_EQ(result.solution.Par(), 39);
}

TEST(LevelSolverTest, TheThreadCountDoesNotChangeTheResult) {
    std::string error;
    auto level = Quillmoor::DataContainers::LevelFile::Load(
        std::string(QUILLMOOR_SOURCE_ASSETS) + "/levels/Level_16.json", error);
    ASSERT_TRUE(level) << error;
    SolverOptions one;
    one.threads = 1;
    const auto reference = LevelSolver::Search(*level, one);
    ASSERT_EQ(reference.outcome, SolverOutcome::Solved);
    for (int threads : {2, 3, 5}) {
        SolverOptions options;
        options.threads = threads;
        const auto result = LevelSolver::Search(*level, options);
        EXPECT_EQ(result.states, reference.states) << threads;
        ASSERT_EQ(result.solution.Par(), reference.solution.Par()) << threads;
        for (size_t i = 0; i < reference.solution.moves.size(); ++i) {
            EXPECT_EQ(result.solution.moves[i].cube, reference.solution.moves[i].cube) << threads << " " << i;
            EXPECT_EQ(result.solution.moves[i].direction, reference.solution.moves[i].direction) << threads << " " << i;
        }
    }
}

TEST(LevelSolverTest, TooLargeWhenTheStateDoesNotFit) {
    // 16 x 16 with 40 cubes: 14 bits each, far past four words.
    std::string cubes;
    for (int i = 0; i < 40; ++i) {
        cubes += std::string(i ? "," : "") + "{\"cell\":[" + std::to_string(i % 16) + "," + std::to_string(2 + i / 16) +
                 "],\"walkable\":[]}";
    }
    const auto result = LevelSolver::Search(Level((R"({"format":1,"name":"L","size":[16,16],
        "waypoints":[{"cell":[0,0]},{"cell":[15,15]}],"cubes":[)" +
                                                   cubes + "]}")
                                                      .c_str()));
    EXPECT_EQ(result.outcome, SolverOutcome::TooLarge);
    EXPECT_EQ(result.states, 0u);
}

} // namespace
