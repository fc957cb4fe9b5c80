/*
 * Checks how level files are read, refused and written back. Parse turns text into a level or, on
 * failure, returns nothing and fills in one message that starts with the name it was given; Load
 * starts from a path instead. Format goes the other way, and the last two tests close the loop:
 * text to level to text for the shipped files, and level to text to level for one built in code.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/data_containers/LevelFile.h"

namespace {

using Quillmoor::Components::CubeSides;
using Quillmoor::DataContainers::LevelFile;

// The second waypoint gives only its cell, so the values the first test expects for its other
// fields are the defaults.
const char* GOOD = R"({
  "format": 1,
  "name": "Level_01",
  "size": [4, 3],
  "par": 3,
  "center": [2.0, 0.0, 1.5],
  "waypoints": [ { "cell": [0, 0], "starSpinSpeed": 120 }, { "cell": [3, 2] } ],
  "cubes": [ { "cell": [1, 0], "walkable": ["Top", "Left"], "objectPassable": true } ]
})";

TEST(LevelFileTest, ReadsEveryFieldWithDefaults) {
    std::string error;
    auto level = LevelFile::Parse(GOOD, "good.json", error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->name, "Level_01");
    EXPECT_EQ(level->size, (Bramblekit::Utilities::Int2{4, 3}));
    EXPECT_EQ(level->par, 3);
    EXPECT_EQ(level->Center(), glm::vec3(2.f, 0.f, 1.5f));
    ASSERT_EQ(level->waypoints.size(), 2u);
    EXPECT_EQ(level->waypoints[0].starSpinSpeed, 120.f);
    EXPECT_EQ(level->waypoints[1].starSpinSpeed, 90.f);
    EXPECT_TRUE(level->waypoints[1].playerPassable);
    EXPECT_FALSE(level->waypoints[1].objectPassable);
    ASSERT_EQ(level->cubes.size(), 1u);
    EXPECT_EQ(level->cubes[0].walkable, (std::vector<CubeSides>{CubeSides::Top, CubeSides::Left}));
    EXPECT_TRUE(level->cubes[0].objectPassable);
}

TEST(LevelFileTest, CenterDefaultsToTheMiddleOfTheGrid) {
    std::string error;
    auto level = LevelFile::Parse(
        R"({"format":1,"name":"L","size":[5,2],"waypoints":[{"cell":[0,0]},{"cell":[4,1]}],"cubes":[]})", "c.json",
        error);
    ASSERT_TRUE(level) << error;
    // Half of each side of the 5 by 2 grid, with the height at 0.
    EXPECT_EQ(level->Center(), glm::vec3(2.5f, 0.f, 1.f));
    // A missing par stays empty instead of becoming 0, so it can be told apart from a stated one.
    EXPECT_FALSE(level->par);
}

TEST(LevelFileTest, RefusesABadFileWithOneExactReason) {
    // Leaves the object open after a comma; the cases built on it add the remaining fields and the
    // closing brace.
    const std::string head = R"({"format":1,"name":"L","size":[3,3],)";
    const std::string twoWaypoints = R"("waypoints":[{"cell":[0,0]},{"cell":[2,2]}])";
    // Messages are compared in full, so the order of the checks matters too: size [17, 3] is
    // reported although the waypoints are also missing. The first text is 12 bytes long, so input
    // runs out at byte 13. Cells count from 0, which puts [3, 0] just outside a 3x3 grid.
    // Waypoints and cubes share the cells, so a cube at [2, 2] clashes with the second waypoint.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"{\"format\":1,", "bad.json: malformed JSON at byte 13: parse error at line 1, column 13: syntax error "
                           "while parsing object key - unexpected end of input; expected string literal"},
        {R"({"format":2})", "bad.json: unsupported format 2 (this game reads format 1)"},
        {R"({"name":"L"})", "bad.json: field \"format\": missing"},
        {head + twoWaypoints + "}", "bad.json: field \"cubes\": missing"},
        {R"({"format":1,"name":7})", "bad.json: field \"name\": type must be string, but is number"},
        {head + twoWaypoints + R"(,"cubes":[],"colour":"red"})", "bad.json: unknown key \"colour\""},
        {head + R"("waypoints":[{"cell":[0,0],"star":1},{"cell":[2,2]}],"cubes":[]})",
         "bad.json: unknown key \"waypoints[0].star\""},
        {R"({"format":1,"name":"L","size":[17,3]})", "bad.json: size [17, 3] is out of range (each side 1 to 16)"},
        {R"({"format":1,"name":"L","size":[0,3]})", "bad.json: size [0, 3] is out of range (each side 1 to 16)"},
        {head + twoWaypoints + R"(,"cubes":[{"cell":[3,0],"walkable":[]}]})",
         "bad.json: cubes[0] cell [3, 0] is outside the 3x3 grid"},
        {head + twoWaypoints + R"(,"cubes":[{"cell":[2,2],"walkable":[]}]})", "bad.json: two elements in cell [2, 2]"},
        {head + R"("waypoints":[{"cell":[0,0]}],"cubes":[]})",
         "bad.json: a level needs at least two waypoints, this one has 1"},
        {head + twoWaypoints + R"(,"cubes":[{"cell":[1,1],"walkable":["Up"]}]})",
         "bad.json: unknown face \"Up\" in cubes[0].walkable"},
        {head + twoWaypoints + R"(,"cubes":[{"cell":[1,1],"walkable":["Top","Top"]}]})",
         "bad.json: face \"Top\" repeated in cubes[0].walkable"},
        {head + twoWaypoints + R"(,"cubes":[{"cell":[1],"walkable":[]}]})",
         "bad.json: field \"cubes[0].cell\": must be an array of two whole numbers"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LevelFile::Parse(c.text, "bad.json", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(LevelFileTest, MissingFileIsReported) {
    std::string error;
    EXPECT_FALSE(LevelFile::Load("/nonexistent/level.json", error));
    EXPECT_EQ(error, "/nonexistent/level.json: couldn't open the file (No such file or directory)");
}

TEST(LevelFileTest, WritingGivesBackTheShippedFilesByteForByte) {
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUILLMOOR_SOURCE_ASSETS) + "/levels")) {
        // Binary mode keeps line ends as they are on disk, which a comparison byte for byte needs
        // on platforms that translate them.
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        const auto level = LevelFile::Parse(text.str(), entry.path().string(), error);
        ASSERT_TRUE(level) << error;
        EXPECT_EQ(LevelFile::Format(*level), text.str()) << entry.path();
        ++files;
    }
    // An empty folder would skip the loop and pass without comparing a single file.
    EXPECT_GT(files, 0u);
}

TEST(LevelFileTest, WrittenFieldsReadBackTheSame) {
    Quillmoor::DataContainers::LevelDescription level;
    // The quote has to be escaped in the output, or the text would not parse.
    level.name = "Quote\"d";
    level.size = {4, 3};
    level.par = 6;
    // Differs from the default middle of a 4 by 3 grid, (2, 0, 1.5), so it survives only if it is
    // written. These fractions are exact in binary, so plain equality works below.
    level.center = glm::vec3(1.5f, 0.25f, -2.f);
    Quillmoor::DataContainers::WaypointDescription waypoint;
    waypoint.cell = {3, 2};
    waypoint.starSpinSpeed = 45.5f;
    waypoint.playerPassable = false;
    waypoint.objectPassable = true;
    // One waypoint keeps its defaults and the other sets every field; with fewer than two the
    // level would be refused.
    level.waypoints = {{}, waypoint};
    level.cubes = {{{1, 1}, {CubeSides::Front, CubeSides::Left}, true}, {{2, 0}, {}, false}};
    std::string error;
    const auto read = LevelFile::Parse(LevelFile::Format(level), "written", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->name, level.name);
    EXPECT_EQ(read->size, level.size);
    EXPECT_EQ(read->par, level.par);
    EXPECT_EQ(read->center, level.center);
    ASSERT_EQ(read->waypoints.size(), 2u);
    EXPECT_EQ(read->waypoints[1].cell, waypoint.cell);
    EXPECT_EQ(read->waypoints[1].starSpinSpeed, 45.5f);
    EXPECT_FALSE(read->waypoints[1].playerPassable);
    EXPECT_TRUE(read->waypoints[1].objectPassable);
    ASSERT_EQ(read->cubes.size(), 2u);
    EXPECT_EQ(read->cubes[0].walkable, level.cubes[0].walkable);
    EXPECT_TRUE(read->cubes[0].objectPassable);
    EXPECT_TRUE(read->cubes[1].walkable.empty());
    // Also covers what isn't compared one by one above, such as the cells of the cubes.
    EXPECT_EQ(LevelFile::Format(*read), LevelFile::Format(level));
}

} // namespace
