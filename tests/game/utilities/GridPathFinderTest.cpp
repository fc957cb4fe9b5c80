/*
 * Builds small levels from JSON text and checks which cells a depth-first path finder walks
 * between two waypoints. Level parses the text, instantiates the level and builds its grid nodes;
 * the finder returns a list of those nodes, or null when there is no path; Cells turns that into
 * coordinates to compare.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"

#include "game/data_containers/LevelFile.h"
#include "game/data_containers/LevelTemplate.h"
#include "game/utilities/GridPathFinder.h"

#include "tests/support/EngineHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::DataContainers::LevelData;

class GridPathFinderTest : public ::testing::Test {
protected:
    /// A level from `cubes` (a JSON array) with waypoints at the two given cells.
    LevelData& Level(Int2 size, Int2 a, Int2 b, const std::string& cubes) {
        // Only the numbered placeholders are replaced; the other braces stay as part of the JSON.
        std::string text = Engine::Format(R"({"format":1,"name":"L","size":[{0},{1}],
            "waypoints":[{"cell":[{2},{3}]},{"cell":[{4},{5}]}],"cubes":{6}})",
                                          size.x, size.y, a.x, a.y, b.x, b.y, cubes);
        std::string error;
        auto description = Quillmoor::DataContainers::LevelFile::Parse(text, "test", error);
        EXPECT_TRUE(description) << error;
        auto* root = Quillmoor::DataContainers::LevelTemplate::Make(*description).Instantiate();
        auto* level = root->GetComponent<LevelData>();
        // A path is a list of grid nodes, so they have to exist before the level is given to the
        // finder.
        level->BuildGridNodes();
        return *level;
    }
    static std::vector<Int2> Cells(const std::vector<Quillmoor::DataContainers::GridNode*>* path) {
        std::vector<Int2> cells;
        // A null path becomes an empty list, so a path that is missing shows up as a failed
        // comparison and not as a crash.
        for (auto* node : path ? *path : std::vector<Quillmoor::DataContainers::GridNode*>{}) {
            cells.push_back(node->Coords);
        }
        return cells;
    }
    /// Every cell but the two waypoints holds a passable cube.
    static std::string OpenCubes(Int2 size, Int2 a, Int2 b) {
        std::string cubes = "[";
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (Int2(x, y) != a && Int2(x, y) != b) {
                    // The text starts as "[", so a length above 1 means a cube was already written
                    // and a comma is due.
                    cubes += (cubes.size() > 1 ? "," : "") +
                             Engine::Format(R"({"cell":[{0},{1}],"walkable":["Top"]})", x, y);
                }
            }
        }
        return cubes + "]";
    }
    ::Testing::EngineHost host;
    Quillmoor::Utilities::GridPathFinder finder;
};

// The expected paths show the order of the search: x + 1 first, then y + 1 before x - 1. They need
// not be the shortest: to reach {0, 2} the walk visits seven cells, although going straight up
// would take three.
TEST_F(GridPathFinderTest, DepthFirstPathsInAnOpenGrid) {
    const struct {
        Int2 finish;
        std::vector<Int2> path;
    } cases[] = {
        {{2, 2}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {{0, 2}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}},
    };
    for (const auto& c : cases) {
        // Each case gets a new level but uses the same finder, so nothing from the first search
        // may leak into the second.
        LevelData& level = Level({3, 3}, {0, 0}, c.finish, OpenCubes({3, 3}, {0, 0}, c.finish));
        EXPECT_EQ(Cells(finder.FindPath(level, {0, 0}, c.finish)), c.path);
    }
}

TEST_F(GridPathFinderTest, FinishIsReachedWhateverItHoldsButOtherCellsMustBePassable) {
    // A blocked cube between the waypoints: no path; once it is passable the walk goes through it.
    LevelData& level = Level({3, 1}, {0, 0}, {2, 0}, R"([{"cell":[1,0],"walkable":["Left"]}])");
    EXPECT_EQ(finder.FindPath(level, {0, 0}, {2, 0}), nullptr);
    level.GetElement({1, 0})->PlayerPassable = true;
    level.GetElement({2, 0})->PlayerPassable = false; // the finish's own passability does not matter
    EXPECT_EQ(Cells(finder.FindPath(level, {0, 0}, {2, 0})), (std::vector<Int2>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(GridPathFinderTest, EmptyCellsCarryNoPath) {
    // The direct way is broken by the empty cell {1, 0}. The passable cube at {1, 1} offers no
    // detour, because {0, 1} and {2, 1} are empty too.
    LevelData& level = Level({3, 2}, {0, 0}, {2, 0}, R"([{"cell":[1,1],"walkable":["Top"]}])");
    EXPECT_EQ(finder.FindPath(level, {0, 0}, {2, 0}), nullptr);
}

} // namespace
