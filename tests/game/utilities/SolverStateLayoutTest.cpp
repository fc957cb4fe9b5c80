/*
 * Checks how a level's search state is packed into 64-bit words, using generated levels that vary
 * the board size and the number of cubes and waypoints. One helper builds such a level, and
 * another collects the fields the layout gives for it and marks their bits in a per-word map to
 * detect overlaps. The remaining tests cover fields that need no bits and writes that must leave
 * neighbouring fields alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/utilities/SolverStateLayout.h"

namespace {

using Quillmoor::DataContainers::CubeDescription;
using Quillmoor::DataContainers::LevelDescription;
using Quillmoor::DataContainers::WaypointDescription;
using Quillmoor::Utilities::SolverStateLayout;
using Quillmoor::Utilities::StateField;

// Waypoints take cell indices from 0 and cubes continue after them, so no cell is used twice as
// long as waypoints plus cubes fit the board. With 40 waypoints on 16 x 3, the single cube gets
// index 40 of 0 to 47.
LevelDescription Grid(int width, int height, int cubes, int waypoints, bool passableWaypoints) {
    LevelDescription level;
    level.size = {width, height};
    for (int i = 0; i < waypoints; ++i) {
        WaypointDescription waypoint;
        waypoint.cell = Bramblekit::Utilities::Int2::FromInt(i, level.size);
        waypoint.objectPassable = passableWaypoints;
        level.waypoints.push_back(waypoint);
    }
    for (int i = 0; i < cubes; ++i) {
        CubeDescription cube;
        cube.cell = Bramblekit::Utilities::Int2::FromInt(waypoints + i, level.size);
        level.cubes.push_back(cube);
    }
    return level;
}

// Every field as a set of (word, bit) pairs; the fields must not share one.
void ExpectDisjoint(const SolverStateLayout& layout, const LevelDescription& level) {
    std::vector<StateField> fields{layout.Waypoint()};
    for (int c = 0; c < int(level.cubes.size()); ++c) {
        fields.insert(fields.end(), {layout.CubeCell(c), layout.CubeTurn(c), layout.CubeShown(c)});
        EXPECT_EQ(layout.CubeCell(c).word, layout.CubeWord(c));
        EXPECT_EQ(layout.CubeShown(c).word, layout.CubeWord(c));
    }
    for (int w = 0; w < int(level.waypoints.size()); ++w) {
        fields.push_back(layout.WaypointShown(w));
    }
    std::vector<uint64_t> used(size_t(layout.Words()), 0);
    for (const StateField& field : fields) {
        // Asserted rather than expected, because the word indexes the map below.
        ASSERT_LT(field.word, layout.Words());
        const uint64_t bits = field.mask << field.shift;
        // Shifting back restores the mask only if no high bit was lost: a five-bit mask of 31 at
        // shift 60 would return as 15.
        EXPECT_EQ(bits >> field.shift, field.mask) << "a field runs past its word";
        EXPECT_EQ(used[size_t(field.word)] & bits, 0u) << "two fields share a bit";
        used[size_t(field.word)] |= bits;
    }
    EXPECT_EQ(used[0] >> 63, 0u) << "the top bit of the first word marks free slots";
}

TEST(SolverStateLayoutTest, FieldsNeverShareBits) {
    const struct {
        int width, height, cubes, waypoints;
        bool passable;
        int words;
    } cases[] = {
        {6, 5, 4, 2, false, 1},    // 4 x (5 + 5 + 1) bits
        {16, 16, 16, 2, false, 4}, // 14 bits per cube, four cubes to a word
        {16, 3, 1, 40, true, 1},   // 40 waypoints, each with its own shown bit
        {16, 16, 4, 70, true, 3},  // waypoint bits spill into later words
    };
    for (const auto& c : cases) {
        const LevelDescription level = Grid(c.width, c.height, c.cubes, c.waypoints, c.passable);
        const SolverStateLayout layout(level);
        EXPECT_EQ(layout.Words(), c.words) << c.width << "x" << c.height << " " << c.cubes << " cubes";
        ExpectDisjoint(layout, level);
    }
}

TEST(SolverStateLayoutTest, WaypointsNoCubeCanCoverTakeNoBits) {
    const LevelDescription level = Grid(4, 4, 1, 2, false);
    const SolverStateLayout layout(level);
    EXPECT_EQ(layout.WaypointShown(0).mask, 0u);
    EXPECT_EQ(layout.Waypoint().mask, 0u) << "with two waypoints the character always walks from the first";
    // 16 cells need 4 bits, the cube's turn 5 and its shown flag 1, which makes 10 in total.
    EXPECT_EQ(layout.Bits(), 4 + 5 + 1);
}

TEST(SolverStateLayoutTest, SetWritesOnlyItsField) {
    const LevelDescription level = Grid(5, 5, 3, 3, true);
    const SolverStateLayout layout(level);
    std::vector<uint64_t> key(size_t(layout.Words()), 0);
    layout.CubeCell(1).Set(key.data(), 24);
    layout.CubeTurn(1).Set(key.data(), 23);
    layout.Waypoint().Set(key.data(), 1);
    // Overwriting 23 (binary 10111) with 7 (00111) shows that Set clears old bits: merely
    // combining them would leave 23.
    layout.CubeTurn(1).Set(key.data(), 7);
    EXPECT_EQ(layout.CubeCell(1).Get(key.data()), 24u);
    EXPECT_EQ(layout.CubeTurn(1).Get(key.data()), 7u);
    EXPECT_EQ(layout.Waypoint().Get(key.data()), 1u);
    EXPECT_EQ(layout.CubeCell(0).Get(key.data()), 0u);
    EXPECT_EQ(layout.CubeShown(1).Get(key.data()), 0u);
}

} // namespace
