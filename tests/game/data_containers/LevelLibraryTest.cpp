// Reading the listed level files: a name must lead to a regular file inside the levels folder, of
// at most the size cap; anything else is refused with one error line and the other levels load.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/LogCapture.h"
#include "engine/data/TextFile.h"

#include "game/data_containers/LevelLibrary.h"

#include "tests/support/TempDirectory.h"

namespace {

using Quillmoor::DataContainers::LevelLibrary;

const char* const LEVEL =
    R"({"format":1,"name":"L","size":[2,1],"waypoints":[{"cell":[0,0]},{"cell":[1,0]}],"cubes":[]})";

TEST(LevelLibraryTest, ANameMustLeadToASmallRegularFileInsideTheFolder) {
    Testing::TempDirectory root;
    const std::filesystem::path levels = root / "levels";
    root.Write("levels/good.json", LEVEL);
    root.Write("outside.json", LEVEL);
    root.Write("levels/huge.json", std::string(Engine::TextFile::MAX_ASSET_BYTES + 1, ' '));
    std::filesystem::create_directory(levels / "folder.json");
    std::filesystem::create_symlink(root / "outside.json", levels / "escape.json");
    std::filesystem::create_symlink("/dev/zero", levels / "zero.json");
    ASSERT_EQ(mkfifo((levels / "fifo.json").c_str(), 0600), 0);
    const std::string refusedName = "is refused: a level is named by a file inside this folder";
    const struct {
        std::string name;
        std::string error; // contained in the one error line
    } cases[] = {
        {"good.json", ""},
        {(root / "outside.json").string(), refusedName},
        {"../outside.json", refusedName},
        {"sub/../../outside.json", refusedName},
        {"escape.json", refusedName},
        {"", refusedName},
        {"zero.json", refusedName}, // a link to /dev/zero leads out of the folder too
        {"fifo.json", "fifo.json: not a regular file"},
        {"folder.json", "folder.json: a folder, not a file"},
        {"huge.json", "huge.json: the file is larger than 1048576 bytes"},
        {"absent.json", "absent.json: couldn't open the file (No such file or directory)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture logs;
        const LevelLibrary library = LevelLibrary::Load(levels, {c.name, "good.json"});
        EXPECT_EQ(library.Count(), c.error.empty() ? 2u : 1u);
        if (c.error.empty()) {
            EXPECT_TRUE(logs.Entries().empty());
            continue;
        }
        EXPECT_EQ(logs.Entries().size(), 1u);
        EXPECT_TRUE(!logs.Entries().empty() && logs.Entries()[0].message.find(c.error) != std::string::npos);
    }
}

} // namespace
