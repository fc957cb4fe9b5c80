// Where the game finds its assets: what the command line names, else the installed folder beside
// the executable, else the source tree's for runs from a build folder.
#include <gtest/gtest.h>

#include "game/app_core/AssetLocation.h"

namespace {

using Quillmoor::AppCore::AssetLocation;

TEST(AssetLocationTest, TheInstalledFolderIsBesideTheExecutablesFolder) {
    EXPECT_EQ(AssetLocation::BesideExecutable("/usr/local/bin/quillmoor"), "/usr/local/share/quillmoor");
    EXPECT_EQ(AssetLocation::BesideExecutable("/opt/q/bin/quillmoor-levels"), "/opt/q/share/quillmoor");
}

TEST(AssetLocationTest, OnlyAnExecutableInsideTheBuildFolderUsesTheSourceTree) {
    EXPECT_TRUE(AssetLocation::IsInside("/src/build/dev/bin/quillmoor", "/src/build/dev"));
    EXPECT_TRUE(AssetLocation::IsInside("/src/build/dev/./bin/../bin/quillmoor", "/src/build/dev/"));
    EXPECT_FALSE(AssetLocation::IsInside("/usr/local/bin/quillmoor", "/src/build/dev"));
    EXPECT_FALSE(AssetLocation::IsInside("/src/build/dev-copy/bin/quillmoor", "/src/build/dev"));
    EXPECT_FALSE(AssetLocation::IsInside("", "/src/build/dev"));
}

TEST(AssetLocationTest, ANamedFolderWinsElseABuildFolderRunUsesTheSourceTree) {
    EXPECT_EQ(AssetLocation::Find("elsewhere/assets"), "elsewhere/assets");
    // The test program runs from the build folder, where nothing is installed beside it.
    EXPECT_EQ(AssetLocation::Find(), QUILLMOOR_SOURCE_ASSETS);
}

} // namespace
