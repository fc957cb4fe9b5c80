// The shipped level set as a player meets it: which ideas each level uses, worked out from its
// file and the solver's solution, and whether the set teaches them one at a time.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data_containers/LevelFile.h"
#include "game/utilities/LevelChoice.h"
#include "game/utilities/LevelGenerator.h"
#include "game/utilities/LevelSolver.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::DataContainers::LevelDescription;
using Quillmoor::Utilities::LevelSolution;
using Quillmoor::Utilities::LevelSolver;
using Ideas = std::set<std::string>;

const std::string ASSETS = QUILLMOOR_SOURCE_ASSETS;

/// Boards of at least this many cells count as large; solutions of at least this many rolls as
/// long.
constexpr int LARGE_BOARD = 25;
constexpr int LONG_SOLUTION = 12;

/// The par of `level` when every cube that carries a path at all carries it on every face.
int ParWithEveryFaceWalkable(LevelDescription level) {
    for (auto& cube : level.cubes) {
        if (!cube.walkable.empty()) {
            cube.walkable.assign(Quillmoor::Components::ALL_CUBE_SIDES.begin(),
                                 Quillmoor::Components::ALL_CUBE_SIDES.end());
        }
    }
    const auto solution = LevelSolver::Solve(level);
    return solution ? solution->Par() : -1;
}

/// What the solution's rolls land on, replayed on the level's grid slots: a slot shows the last
/// element that entered it and nothing once a cube has left it.
void AddWhatRollsLandOn(const LevelDescription& level, const LevelSolution& solution, Ideas& ideas) {
    enum Kind { Empty, Waypoint, Cube };
    std::map<std::pair<int, int>, std::pair<Kind, size_t>> slots;
    for (size_t i = 0; i < level.waypoints.size(); ++i) {
        slots[{level.waypoints[i].cell.x, level.waypoints[i].cell.y}] = {Waypoint, i};
    }
    for (size_t i = 0; i < level.cubes.size(); ++i) {
        slots[{level.cubes[i].cell.x, level.cubes[i].cell.y}] = {Cube, i};
    }
    for (const auto& move : solution.moves) {
        const Int2 target = move.cell + move.direction;
        const auto [kind, index] =
            slots.count({target.x, target.y}) ? slots[{target.x, target.y}] : std::pair<Kind, size_t>{Empty, 0};
        if (kind == Waypoint && level.waypoints[index].objectPassable) {
            ideas.insert("a cube rolls onto a waypoint");
        }
        if (kind == Cube && level.cubes[index].objectPassable) {
            ideas.insert("a cube rolls over a cube");
        }
        slots[{target.x, target.y}] = {Cube, size_t(move.cube)};
        slots[{move.cell.x, move.cell.y}] = {Empty, 0};
    }
}

Ideas IdeasOf(const LevelDescription& level, const LevelSolution& solution) {
    Ideas ideas{"roll a cube into the gap"};
    if (ParWithEveryFaceWalkable(level) < solution.Par()) {
        ideas.insert("the face on top matters");
    }
    std::set<int> rolled;
    for (const auto& move : solution.moves) {
        rolled.insert(move.cube);
    }
    if (rolled.size() >= 2) {
        ideas.insert("two cubes");
    }
    if (rolled.size() >= 3) {
        ideas.insert("three cubes");
    }
    if (level.waypoints.size() > 2) {
        ideas.insert("intermediate waypoints");
    }
    if (std::any_of(level.cubes.begin(), level.cubes.end(), [](const auto& cube) { return cube.walkable.empty(); })) {
        ideas.insert("walls no path crosses");
    }
    if (level.size.GetAmount() >= LARGE_BOARD) {
        ideas.insert("a large board");
    }
    if (solution.Par() >= LONG_SOLUTION) {
        ideas.insert("a long solution");
    }
    AddWhatRollsLandOn(level, solution, ideas);
    return ideas;
}

struct Shipped {
    std::vector<LevelDescription> levels;
    std::vector<LevelSolution> solutions;
    nlohmann::json config;
};

const Shipped& ShippedLevels() {
    static const Shipped shipped = [] {
        Shipped result;
        std::ifstream file(ASSETS + "/config/LevelsConfig.json");
        result.config = nlohmann::json::parse(file);
        for (const std::string name : result.config.at("Levels")) {
            std::string error;
            auto level = Quillmoor::DataContainers::LevelFile::Load(ASSETS + "/levels/" + name, error);
            EXPECT_TRUE(level) << error;
            auto solution = level ? LevelSolver::Solve(*level) : std::nullopt;
            EXPECT_TRUE(solution) << name;
            if (level && solution) {
                EXPECT_EQ(level->par, solution->Par()) << name;
                // Two cubes on one cell look like one: no solution rolls either of them off it.
                EXPECT_FALSE(Quillmoor::Utilities::LevelGenerator::RollsAStackedCube(*level, *solution)) << name;
                result.levels.push_back(std::move(*level));
                result.solutions.push_back(std::move(*solution));
            }
        }
        return result;
    }();
    return shipped;
}

TEST(ShippedLevelsTest, TheConfigurationListsEveryLevelFileAndKeepsItsRulesValid) {
    const Shipped& shipped = ShippedLevels();
    const auto& listed = shipped.config.at("Levels");
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ASSETS + "/levels")) {
        files.insert(entry.path().filename().string());
    }
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), files);
    ASSERT_GE(shipped.levels.size(), 40u);
    ASSERT_EQ(shipped.levels.size(), listed.size());
    const auto interval = shipped.config.at("Interval").get<std::vector<int>>();
    ASSERT_EQ(interval.size(), 2u);
    EXPECT_EQ(Quillmoor::Utilities::LevelChoice::ValidatedInterval({interval[0], interval[1]}, int(listed.size())),
              Int2(interval[0], interval[1]));
    EXPECT_EQ(shipped.config.at("WhenAllLevelsCompletedChoose"), "Generated");
    // The first level is one cube and one roll.
    EXPECT_EQ(shipped.levels[0].cubes.size(), 1u);
    EXPECT_EQ(shipped.solutions[0].Par(), 1);
}

TEST(ShippedLevelsTest, EveryIdeaIsMetAloneInAnEasyLevelAndThenCombined) {
    const Shipped& shipped = ShippedLevels();
    Ideas met;
    std::map<std::string, int> uses;
    for (size_t i = 0; i < shipped.levels.size(); ++i) {
        const Ideas ideas = IdeasOf(shipped.levels[i], shipped.solutions[i]);
        Ideas fresh;
        std::set_difference(ideas.begin(), ideas.end(), met.begin(), met.end(), std::inserter(fresh, fresh.end()));
        std::string list;
        for (const std::string& idea : ideas) {
            list += (list.empty() ? "" : ", ") + idea + (fresh.count(idea) ? " (new)" : "");
            ++uses[idea];
        }
        std::cout << shipped.levels[i].name << " par " << shipped.solutions[i].Par() << ": " << list << "\n";
        EXPECT_LE(fresh.size(), 1u) << shipped.levels[i].name << " brings in more than one new idea: " << list;
        // A new idea comes in an easy level, except the long solution, which is one by itself.
        if (!fresh.empty() && !fresh.count("a long solution")) {
            EXPECT_LE(shipped.solutions[i].Par(), 5) << shipped.levels[i].name << ": " << list;
        }
        met.insert(ideas.begin(), ideas.end());
    }
    EXPECT_GE(met.size(), 10u) << "every idea the game has is used";
    for (const auto& [idea, count] : uses) {
        EXPECT_GE(count, 3) << "'" << idea << "' is met and then combined with others";
    }
}

TEST(ShippedLevelsTest, ParRisesWithBreathersAndNoTwoSolutionsAreTheSame) {
    const Shipped& shipped = ShippedLevels();
    std::vector<int> pars;
    std::set<std::string> solutions;
    for (const LevelSolution& solution : shipped.solutions) {
        pars.push_back(solution.Par());
        std::string moves;
        for (const auto& move : solution.moves) {
            moves += std::to_string(move.cube) + ":" + std::to_string(move.cell.x) + "," + std::to_string(move.cell.y) +
                     ">" + std::to_string(move.direction.x) + "," + std::to_string(move.direction.y) + " ";
        }
        EXPECT_TRUE(solutions.insert(moves).second) << "a second level is solved by " << moves;
    }
    ASSERT_FALSE(pars.empty());
    EXPECT_EQ(pars.front(), 1);
    EXPECT_GE(*std::max_element(pars.begin(), pars.end()), 16);
    int highest = 0;
    for (size_t i = 0; i < pars.size(); ++i) {
        EXPECT_LE(pars[i], highest + 3) << "level " << i + 1 << " jumps too far past every level before it";
        // After a new hardest level, one of the next three is a breather, three rolls easier.
        if (pars[i] > highest && pars[i] >= 8 && i + 1 < pars.size()) {
            const auto next = pars.begin() + long(i) + 1;
            const auto end = pars.begin() + long(std::min(i + 4, pars.size()));
            EXPECT_LE(*std::min_element(next, end), pars[i] - 3) << "no breather after level " << i + 1;
        }
        highest = std::max(highest, pars[i]);
    }
    // The second half is harder than the first.
    const auto half = pars.begin() + long(pars.size() / 2);
    EXPECT_LT(*std::max_element(pars.begin(), half), *std::max_element(half, pars.end()));
}

} // namespace
