/*
 * Checks that level generation is repeatable and that its levels really have the par that was
 * asked for. Options with a seed, a par and perhaps a size go into Generate; the level is
 * formatted as file text, parsed back and solved anew, and the solver's par is compared with the
 * request. Other tests fix the random sequence beneath it, the detection of rolls from a cell
 * shared by two cubes, the refused options, and the exact bytes of two stored levels.
 */
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/data_containers/LevelFile.h"
#include "game/utilities/LevelGenerator.h"
#include "game/utilities/LevelSolver.h"
#include "game/utilities/SeededRandom.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::DataContainers::LevelFile;
using Quillmoor::Utilities::GeneratorOptions;
using Quillmoor::Utilities::LevelGenerator;
using Quillmoor::Utilities::LevelSolver;
using Quillmoor::Utilities::SeededRandom;
using Quillmoor::Utilities::SolverOutcome;

TEST(SeededRandomTest, TheSequenceIsFixedByTheSeed) {
    // The published SplitMix64 outputs for seed 0.
    SeededRandom random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Full);
}

TEST(SeededRandomTest, BelowAndBetweenStayInRangeAndReachEveryValue) {
    SeededRandom random(42);
    // Collects the draws of Below. With 2000 draws over 7 values a gap is practically impossible,
    // and the fixed seed makes each run the same.
    std::set<uint32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const uint32_t value = random.Below(7);
        ASSERT_LT(value, 7u);
        seen.insert(value);
        const int between = random.Between(-2, 2);
        ASSERT_GE(between, -2);
        ASSERT_LE(between, 2);
    }
    EXPECT_EQ(seen.size(), 7u);
    // A range of zero has no valid value; 0 is returned for it, as for a range of one.
    EXPECT_EQ(random.Below(0), 0u);
    EXPECT_EQ(random.Below(1), 0u);
}

/// The solver's par for the level `text` describes, or -1; its solution never rolls one of two
/// cubes on one cell.
int SolvedPar(const std::string& text) {
    std::string error;
    auto level = LevelFile::Parse(text, "generated", error);
    EXPECT_TRUE(level) << error;
    // After a failed parse, already recorded above, an empty description goes on to the solver so
    // that the helper can still return a number.
    const auto description = level.value_or(Quillmoor::DataContainers::LevelDescription{});
    const auto result = LevelSolver::Search(description);
    EXPECT_FALSE(LevelGenerator::RollsAStackedCube(description, result.solution));
    // The tests ask for positive pars only, so -1 cannot be mistaken for a match.
    return result.outcome == SolverOutcome::Solved ? result.solution.Par() : -1;
}

TEST(LevelGeneratorTest, ARollOfOneOfTwoCubesOnACellIsSeen) {
    std::string error;
    // Moves name cubes by their place in this array: cube 0 stands at {1, 0} and is passable for
    // objects, so cube 1 from {0, 0} can roll onto it.
    const auto level = LevelFile::Parse(R"({"format":1,"name":"L","size":[3,2],
        "waypoints":[{"cell":[2,0]},{"cell":[0,1]}],
        "cubes":[{"cell":[1,0],"walkable":[],"objectPassable":true},{"cell":[0,0],"walkable":[]}]})",
                                        "stack", error);
    ASSERT_TRUE(level) << error;
    using Quillmoor::Utilities::LevelSolution;
    // Cube 1 rolls onto cube 0; then either of them rolls off the shared cell.
    const LevelSolution apart{{{{0, 0}, Int2::up, 1}, {{1, 0}, Int2::up, 0}}};
    // The first move brings cube 1 to {1, 0}, where cube 0 already stands. The second move then
    // starts from a shared cell, and it counts whichever of the two cubes rolls.
    const LevelSolution onTop{{{{0, 0}, Int2::right, 1}, {{1, 0}, Int2::up, 1}}};
    const LevelSolution under{{{{0, 0}, Int2::right, 1}, {{1, 0}, Int2::up, 0}}};
    EXPECT_FALSE(LevelGenerator::RollsAStackedCube(*level, apart));
    EXPECT_TRUE(LevelGenerator::RollsAStackedCube(*level, onTop));
    EXPECT_TRUE(LevelGenerator::RollsAStackedCube(*level, under));
}

TEST(LevelGeneratorTest, EveryLevelHasExactlyTheAskedPar) {
    for (int par : {3, 6, 9}) {
        std::set<std::string> texts;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            GeneratorOptions options;
            options.seed = seed;
            options.par = par;
            const auto level = LevelGenerator::Generate(options);
            ASSERT_TRUE(level) << "seed " << seed << " par " << par;
            ASSERT_EQ(level->par, par);
            // No size was asked for, so the generator picks the one that belongs to the par.
            EXPECT_EQ(level->size, LevelGenerator::SizeFor(par));
            EXPECT_EQ(level->name, "Generated_" + std::to_string(seed));
            // Through its file text, as the tool prints it and the game reads it.
            const std::string text = LevelFile::Format(*level);
            // This par comes from a new search on the parsed text, not from the level's own par
            // field checked above.
            EXPECT_EQ(SolvedPar(text), par) << text;
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), 20u) << "every seed makes its own level";
    }
}

TEST(LevelGeneratorTest, AnAskedSizeIsKeptAndBadOptionsGiveNothing) {
    GeneratorOptions options;
    options.seed = 3;
    options.par = 5;
    options.size = Int2(6, 2);
    options.name = "Level_Wide";
    const auto level = LevelGenerator::Generate(options);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->size, Int2(6, 2));
    EXPECT_EQ(level->name, "Level_Wide");
    EXPECT_EQ(SolvedPar(LevelFile::Format(*level)), 5);

    // The first two rows put the par just outside its limits, at 0 and MAX_PAR + 1. The others
    // keep a par of 4 and are refused for their size: one cell wide, only 2 x 2, or 17 wide.
    const struct {
        int par;
        Int2 size;
    } refused[] = {{0, {0, 0}}, {LevelGenerator::MAX_PAR + 1, {0, 0}}, {4, {1, 9}}, {4, {2, 2}}, {4, {17, 4}}};
    for (const auto& c : refused) {
        GeneratorOptions bad;
        bad.par = c.par;
        bad.size = c.size;
        EXPECT_FALSE(LevelGenerator::Generate(bad)) << c.par << " " << c.size.x << "x" << c.size.y;
    }
}

std::string Committed(const std::string& name) {
    // Binary mode keeps line ends as they are on disk, which a comparison byte by byte needs. A
    // file that cannot be opened gives an empty string.
    std::ifstream file(std::string(QUILLMOOR_TEST_DATA) + "/levels/generated/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stored files tie a seed to its level for good. A change in the order of random draws, in the
// search or in the text format makes this fail, because the same options would then give other
// bytes.
TEST(LevelGeneratorTest, TheSameOptionsGiveTheSameBytesAsTheCommittedFiles) {
    GeneratorOptions first;
    first.seed = 5;
    first.par = 8;
    GeneratorOptions second;
    second.seed = 123456789;
    second.par = 12;
    second.size = Int2(5, 4);
    for (const auto& [options, file] :
         {std::pair{first, "seed5_par8.json"}, {second, "seed123456789_par12_5x4.json"}}) {
        const auto level = LevelGenerator::Generate(options);
        ASSERT_TRUE(level) << file;
        const std::string expected = Committed(file);
        // Stops here when the file could not be read, so that this is not reported as a difference
        // in the level.
        ASSERT_FALSE(expected.empty()) << file;
        EXPECT_EQ(LevelFile::Format(*level), expected) << file;
        // A second run in the same process shows that no state is carried over from one generation
        // to the next.
        EXPECT_EQ(LevelFile::Format(*LevelGenerator::Generate(options)), expected) << "again: " << file;
    }
}

} // namespace
