#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data_containers/LevelFile.h"
#include "game/utilities/CubeOrientation.h"
#include "game/utilities/LevelSolver.h"
#include "game/utilities/SeededRandom.h"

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
// grid, and covered it cannot roll; once the top one has rolled away the slot shows nothing, yet
// the cube still there rolls, and the other comes back down onto the cell it left.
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
    game.Play(STACKED_CUBES);
    const auto result = LevelSolver::Search(Level(STACKED_CUBES));
    ASSERT_EQ(result.outcome, SolverOutcome::Solved);
    EXPECT_TRUE(game.WinWithFlicksAtCells(result.solution.moves));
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
        std::string(QUILLMOOR_SOURCE_ASSETS) + "/levels/Level_38.json", error);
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

// The rules played literally, slot by slot, for small levels: a breadth-first search over whole
// grids, with the character's depth-first path search, to check the packed solver against.
class ReferenceGame {
public:
    explicit ReferenceGame(const Quillmoor::DataContainers::LevelDescription& level) : _level(level) {}

    /// The fewest winning rolls, or -1 when none win.
    int Par() const {
        State start;
        start.slots.assign(size_t(_level.size.GetAmount()), EMPTY);
        for (size_t i = 0; i < _level.waypoints.size(); ++i) {
            start.slots[size_t(_level.waypoints[i].cell.ToInt(_level.size))] = WAYPOINT + int(i);
        }
        for (size_t c = 0; c < _level.cubes.size(); ++c) {
            start.slots[size_t(_level.cubes[c].cell.ToInt(_level.size))] = int(c);
            start.cells.push_back(_level.cubes[c].cell);
            start.turns.emplace_back();
        }
        std::set<std::vector<int>> seen{start.Key()};
        std::deque<std::pair<State, int>> queue{{start, 0}};
        while (!queue.empty()) {
            const auto [state, depth] = queue.front();
            queue.pop_front();
            for (size_t c = 0; c < state.cells.size(); ++c) {
                for (const Int2 dir : {Int2::up, Int2::down, Int2::left, Int2::right}) {
                    State next = state;
                    if (!Roll(next, c, dir)) {
                        continue;
                    }
                    if (Reaches(next, next.waypoint, next.waypoint + 1)) {
                        if (next.waypoint + 2 == int(_level.waypoints.size())) {
                            return depth + 1;
                        }
                        ++next.waypoint;
                    }
                    if (seen.insert(next.Key()).second) {
                        queue.emplace_back(next, depth + 1);
                    }
                }
            }
        }
        return -1;
    }

private:
    static constexpr int EMPTY = -1;
    static constexpr int WAYPOINT = 1000;

    struct State {
        std::vector<int> slots; // EMPTY, a cube index or WAYPOINT + waypoint index
        std::vector<Int2> cells;
        std::vector<CubeOrientation> turns;
        int waypoint = 0;
        std::vector<int> Key() const {
            std::vector<int> key = slots;
            for (size_t c = 0; c < cells.size(); ++c) {
                key.insert(key.end(), {cells[c].x, cells[c].y, turns[c].Key()});
            }
            key.push_back(waypoint);
            return key;
        }
    };

    bool ObjectPassable(int slot) const {
        return slot != EMPTY && (slot >= WAYPOINT ? _level.waypoints[size_t(slot - WAYPOINT)].objectPassable
                                                  : _level.cubes[size_t(slot)].objectPassable);
    }

    bool PlayerPassable(const State& state, int slot) const {
        if (slot == EMPTY) {
            return false;
        }
        if (slot >= WAYPOINT) {
            return _level.waypoints[size_t(slot - WAYPOINT)].playerPassable;
        }
        const auto& walkable = _level.cubes[size_t(slot)].walkable;
        return std::find(walkable.begin(), walkable.end(), state.turns[size_t(slot)].UpFace()) != walkable.end();
    }

    bool Roll(State& state, size_t c, Int2 dir) const {
        const Int2 from = state.cells[c];
        const Int2 to = from + dir;
        if (!to.CheckIfInBounds(_level.size)) {
            return false;
        }
        const bool shown = state.slots[size_t(from.ToInt(_level.size))] == int(c);
        for (size_t other = 0; other < state.cells.size() && !shown; ++other) {
            if (other != c && state.cells[other] == from) {
                return false; // covered: the pointer reaches the cube on top
            }
        }
        const int occupant = state.slots[size_t(to.ToInt(_level.size))];
        if (occupant != EMPTY && !ObjectPassable(occupant)) {
            return false;
        }
        state.slots[size_t(to.ToInt(_level.size))] = int(c);
        state.slots[size_t(from.ToInt(_level.size))] = EMPTY;
        state.cells[c] = to;
        state.turns[c] = state.turns[c].Rolled(dir);
        return true;
    }

    bool Reaches(const State& state, int start, int finish) const {
        const Int2 goal = _level.waypoints[size_t(finish)].cell;
        std::vector<bool> checked(state.slots.size(), false);
        std::vector<Int2> stack{_level.waypoints[size_t(start)].cell};
        checked[size_t(stack.back().ToInt(_level.size))] = true;
        while (!stack.empty()) {
            const Int2 cur = stack.back();
            stack.pop_back();
            for (const Int2 dir : {Int2::up, Int2::right, Int2::left, Int2::down}) {
                const Int2 n = cur + dir;
                if (!n.CheckIfInBounds(_level.size)) {
                    continue;
                }
                if (n == goal) {
                    return true;
                }
                const size_t slot = size_t(n.ToInt(_level.size));
                if (!checked[slot] && PlayerPassable(state, state.slots[slot])) {
                    checked[slot] = true;
                    stack.push_back(n);
                }
            }
        }
        return false;
    }

    const Quillmoor::DataContainers::LevelDescription& _level;
};

TEST(LevelSolverTest, MatchesTheRulesPlayedSlotBySlotOnObjectPassableCubes) {
    // Small boards with two cubes, each object-passable half the time, and an
    // object-passable middle waypoint half the time: the packed search and the literal one agree.
    Quillmoor::Utilities::SeededRandom random(2024);
    int solved = 0, stacked = 0;
    for (int round = 0; round < 60; ++round) {
        Quillmoor::DataContainers::LevelDescription level;
        level.name = "L";
        level.size = random.Chance(1, 2) ? Int2(3, 3) : Int2(4, 2);
        std::vector<int> cells(size_t(level.size.GetAmount()));
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i] = int(i);
        }
        for (size_t i = cells.size(); i > 1; --i) {
            std::swap(cells[i - 1], cells[random.Below(uint32_t(i))]);
        }
        const int waypoints = random.Between(2, 3);
        for (int i = 0; i < waypoints; ++i) {
            Quillmoor::DataContainers::WaypointDescription waypoint;
            waypoint.cell = Int2::FromInt(cells[size_t(i)], level.size);
            waypoint.objectPassable = i == 1 && waypoints == 3 && random.Chance(1, 2);
            level.waypoints.push_back(waypoint);
        }
        for (int i = 0; i < 2; ++i) {
            Quillmoor::DataContainers::CubeDescription cube;
            cube.cell = Int2::FromInt(cells[size_t(waypoints + i)], level.size);
            cube.objectPassable = random.Chance(1, 2);
            for (CubeSides side : Quillmoor::Components::ALL_CUBE_SIDES) {
                if (random.Chance(1, 3)) {
                    cube.walkable.push_back(side);
                }
            }
            level.cubes.push_back(cube);
        }
        const auto result = LevelSolver::Search(level);
        const int par = result.outcome == SolverOutcome::Solved ? result.solution.Par() : -1;
        ASSERT_NE(result.outcome, SolverOutcome::GaveUp);
        EXPECT_EQ(par, ReferenceGame(level).Par()) << Quillmoor::DataContainers::LevelFile::Format(level);
        solved += par > 0 ? 1 : 0;
        for (size_t m = 0; par > 0 && m < result.solution.moves.size(); ++m) {
            const Int2 target = result.solution.moves[m].cell + result.solution.moves[m].direction;
            stacked += std::any_of(level.cubes.begin(), level.cubes.end(),
                                   [&](const auto& cube) { return cube.objectPassable && cube.cell == target; });
        }
    }
    EXPECT_GT(solved, 20) << "the cases are not all unsolvable";
    EXPECT_GT(stacked, 0) << "some solutions roll onto a cell where an object-passable cube began";
}

} // namespace
