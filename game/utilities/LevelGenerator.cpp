/*
 * Looks for a level whose solution has exactly the wanted par by random search. Generate draws a
 * Candidate, lets Distance solve it and measure how far its par is off, then tries small Changes
 * and keeps those that do not make it worse, starting afresh when they run out. All draws come
 * from one SeededRandom, so the same options give the same level unless a stop cuts in. Adding,
 * dropping or reordering a draw changes the levels that existing seeds give.
 */
#include "game/utilities/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "game/utilities/LevelSolver.h"
#include "game/utilities/SeededRandom.h"

namespace Quillmoor::Utilities {

using Bramblekit::Utilities::Int2;
using DataContainers::CubeDescription;
using DataContainers::LevelDescription;
using DataContainers::WaypointDescription;

namespace {

/// Shuffles `items` in place with `random` (Fisher and Yates).
template <class T> void Shuffle(SeededRandom& random, std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[random.Below(uint32_t(i))]);
    }
}

/// One to three distinct faces, drawn at random.
std::vector<Components::CubeSides> RandomFaces(SeededRandom& random) {
    std::vector<Components::CubeSides> faces(Components::ALL_CUBE_SIDES.begin(), Components::ALL_CUBE_SIDES.end());
    // Shuffling all the faces and cutting the list short keeps the chosen ones distinct.
    Shuffle(random, faces);
    faces.resize(size_t(random.Between(1, 3)));
    return faces;
}

bool Taken(const LevelDescription& level, Int2 cell) {
    const auto at = [cell](const auto& element) { return element.cell == cell; };
    return std::any_of(level.waypoints.begin(), level.waypoints.end(), at) ||
           std::any_of(level.cubes.begin(), level.cubes.end(), at);
}

/// A cell no element stands on; the level always leaves some free.
Int2 FreeCell(SeededRandom& random, const LevelDescription& level) {
    // Draws until a cell is free, so a full grid would loop forever. Candidate's caps prevent
    // that: 6 cells get at most 2 waypoints and 1 cube.
    for (;;) {
        const Int2 cell = Int2::FromInt(int(random.Below(uint32_t(level.size.GetAmount()))), level.size);
        if (!Taken(level, cell)) {
            return cell;
        }
    }
}

} // namespace

Int2 LevelGenerator::SizeFor(int par) {
    return par <= 3 ? Int2(3, 3) : par <= 12 ? Int2(4, 4) : Int2(5, 4);
}

bool LevelGenerator::SizeFits(Int2 size) {
    // A 2 by 2 grid fails on its area, while 2 by 3 is the smallest that passes.
    return size.x >= 2 && size.y >= 2 && size.x <= LevelDescription::MAX_SIDE && size.y <= LevelDescription::MAX_SIDE &&
           size.GetAmount() >= 6;
}

LevelDescription LevelGenerator::Candidate(SeededRandom& random, Int2 size, int par) {
    const int area = size.GetAmount();
    std::vector<int> cells(static_cast<size_t>(area));
    for (int i = 0; i < area; ++i) {
        cells[size_t(i)] = i;
    }
    // Cells are then taken off the end of the shuffled list, so no two elements start on the same
    // one.
    Shuffle(random, cells);
    LevelDescription level;
    level.size = size;
    // Long solutions come from more waypoints rather than more cubes: each cube multiplies the
    // states to search, each waypoint only adds a leg.
    const int waypoints = std::min(2 + par / 4 + int(random.Below(2)), std::max(2, std::min(7, area / 3)));
    // For par 12 on 4 by 4, the formula wants 5 or 6 waypoints and the cap of 16 / 3 makes it 5.
    for (int i = 0; i < waypoints; ++i) {
        WaypointDescription waypoint;
        waypoint.cell = Int2::FromInt(cells.back(), size);
        cells.pop_back();
        // The first and last waypoints are never objectPassable, and they use up no draw because
        // the test stops before Chance.
        waypoint.objectPassable = i > 0 && i + 1 < waypoints && random.Chance(1, 2);
        level.waypoints.push_back(waypoint);
    }
    // Par 12 gives 1 + 12 / 6 = 3 cubes, and a grid of 6 cells never gets more than 1.
    const int cubes = std::clamp(1 + par / 6, 1, std::min(3, area / 4));
    for (int i = 0; i < cubes; ++i) {
        CubeDescription cube;
        cube.cell = Int2::FromInt(cells.back(), size);
        cells.pop_back();
        cube.walkable = RandomFaces(random);
        cube.objectPassable = par >= 4 && random.Chance(1, 4);
        level.cubes.push_back(cube);
    }
    return level;
}

void LevelGenerator::Change(SeededRandom& random, LevelDescription& level) {
    switch (random.Below(3)) {
    case 0:
        // The right side of an assignment runs first, so the cell is drawn before the cube's
        // index. The cube's present cell still counts as taken, so it really moves.
        level.cubes[random.Below(uint32_t(level.cubes.size()))].cell = FreeCell(random, level);
        break;
    case 1:
        level.waypoints[random.Below(uint32_t(level.waypoints.size()))].cell = FreeCell(random, level);
        break;
    default:
        level.cubes[random.Below(uint32_t(level.cubes.size()))].walkable = RandomFaces(random);
        break;
    }
}

int LevelGenerator::Distance(const LevelDescription& level, int par) {
    SolverOptions options;
    options.maxStates = MAX_STATES;
    const SolverResult result = LevelSolver::Search(level, options);
    // -1 stands for a level that cannot be used: unsolved within MAX_STATES, or solved by rolling
    // a cube that shares its cell with another.
    if (result.outcome != SolverOutcome::Solved || RollsAStackedCube(level, result.solution)) {
        return -1;
    }
    return std::abs(result.solution.Par() - par);
}

bool LevelGenerator::RollsAStackedCube(const LevelDescription& level, const LevelSolution& solution) {
    std::vector<Int2> cells;
    for (const auto& cube : level.cubes) {
        cells.push_back(cube.cell);
    }
    // Replays the solution on the cells alone. The check comes before each move, so cubes that
    // share a cell are fine as long as neither rolls while they do.
    for (const LevelMove& move : solution.moves) {
        for (size_t other = 0; other < cells.size(); ++other) {
            if (int(other) != move.cube && cells[other] == cells[size_t(move.cube)]) {
                return true;
            }
        }
        cells[size_t(move.cube)] = cells[size_t(move.cube)] + move.direction;
    }
    return false;
}

std::optional<LevelDescription> LevelGenerator::Generate(const GeneratorOptions& options) {
    const Int2 size = options.size == Int2(0, 0) ? SizeFor(options.par) : options.size;
    if (options.par < 1 || options.par > MAX_PAR || !SizeFits(size)) {
        return std::nullopt;
    }
    // Every option picks its own sequence, so the levels for two pars of one seed differ.
    SeededRandom random(options.seed * 0x2545F4914F6CDD1Dull ^ (uint64_t(options.par) << 40) ^
                        (uint64_t(size.x) << 20) ^ uint64_t(size.y));
    // The stop flag is read between solves and not passed to the solver, so a stop takes effect
    // after the current search ends.
    for (int restart = 0; restart < RESTARTS && !Stopped(options); ++restart) {
        LevelDescription level = Candidate(random, size, options.par);
        int distance = Distance(level, options.par);
        for (int change = 0; change < CHANGES && distance != 0 && !Stopped(options); ++change) {
            LevelDescription next = level;
            Change(random, next);
            const int nextDistance = Distance(next, options.par);
            // Equal distances are accepted too, which lets the search drift across levels of the
            // same par instead of sticking. From distance 3, a 3 is kept and a 4 or -1 is refused;
            // from -1, any usable level is kept.
            if (nextDistance >= 0 && (distance < 0 || nextDistance <= distance)) {
                level = std::move(next);
                distance = nextDistance;
            }
        }
        if (distance == 0) {
            level.name = options.name.empty() ? "Generated_" + std::to_string(options.seed) : options.name;
            // True to the solution, because a distance of 0 means its par equals the wanted one.
            level.par = options.par;
            return level;
        }
    }
    return std::nullopt;
}

} // namespace Quillmoor::Utilities
