// Play past the end of the shipped levels on the whole game, through the menus and pointer input
// only: a player one level short of the end wins the last shipped level, then the first generated
// one, and the menu, the round-end window and the level's analytics record number each level.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/SqlitePreferenceStore.h"

#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"

#include "tests/support/TempDirectory.h"
#include "tests/support/game/GameHost.h"

namespace {

using Quillmoor::AppManagers::MData;
using Quillmoor::AppManagers::MWorld;

// Frames a screen may take to open, a level's generation included.
constexpr int SCREEN_FRAMES = 60 * 20;

std::string Numbered(int level) {
    return "LEVEL " + std::to_string(level);
}

/// From the menu: play, win the level on screen by drags, and continue from the round-end window
/// back to the menu, checking the number the round-end window shows.
void WinTheLevelOnScreen(Testing::GameHost& game, int number) {
    SCOPED_TRACE(Numbered(number));
    auto* roundEnd = game.Entity<Quillmoor::UI::UIWRoundEnd>();
    auto* menu = game.Entity<Quillmoor::UI::UIWMain>();
    ASSERT_TRUE(game.Entity<Quillmoor::UI::UIWGameplay>() && roundEnd && menu);
    ASSERT_TRUE(game.TapPlay());
    ASSERT_TRUE(game.WaitUntilOpen<Quillmoor::UI::UIWGameplay>(SCREEN_FRAMES));
    game.Wait(1.f); // the window's show and the camera settle
    ASSERT_TRUE(game.WinLevelOnScreen());
    ASSERT_TRUE(game.WaitUntilOpen<Quillmoor::UI::UIWRoundEnd>(SCREEN_FRAMES));
    game.Wait(1.f);
    EXPECT_EQ(game.RoundEndText(Testing::GameHost::ROUND_END_LEVEL), Numbered(number));
    EXPECT_EQ(game.Manager<MData>()->Level.Value(), number);
    ASSERT_TRUE(game.TapContinue());
    ASSERT_TRUE(game.Host().RunUntil(
        [&] { return menu->IsOpen.Value() && !roundEnd->IsOpen.Value() && game.LevelOnScreen() == number + 1; },
        SCREEN_FRAMES));
    game.Wait(1.5f); // the overlay fades out
    EXPECT_EQ(game.LevelLabel(), Numbered(number + 1));
}

TEST(GeneratedLevelsTest, APlayerWinsTheLastShippedLevelAndThenAGeneratedOne) {
    Testing::TempDirectory folder;
    // A returning player one level short of the end, the tutorial long done.
    ASSERT_TRUE(Testing::GameHost::StoreReturningPlayer(folder.Path(), 39));
    Testing::GameHost game(folder.Path());
    auto* world = game.Manager<MWorld>();
    const int shipped = static_cast<int>(world->Levels().Count());
    ASSERT_EQ(shipped, 40) << "the level list was expected to be 40 levels long";
    EXPECT_EQ(game.LevelOnScreen(), shipped);
    EXPECT_EQ(game.LevelLabel(), Numbered(shipped));
    EXPECT_EQ(world->CurrentLevelDescription()->name, world->Levels().Levels().back().name);

    WinTheLevelOnScreen(game, shipped);
    ASSERT_FALSE(HasFatalFailure());
    const auto& generated = world->CurrentLevelAnalyticsData();
    EXPECT_EQ(generated.LevelNumber, game.Manager<MData>()->Level.Value() + 1);
    EXPECT_FALSE(generated.IsRandom);
    EXPECT_EQ(generated.LevelName, "Level_41");
    ASSERT_NE(world->CurrentLevelDescription(), nullptr);
    EXPECT_EQ(world->CurrentLevelDescription()->name, "Level_41");

    WinTheLevelOnScreen(game, shipped + 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(world->CurrentLevelAnalyticsData().LevelNumber, shipped + 2);
    EXPECT_EQ(world->CurrentLevelAnalyticsData().LevelName, "Level_42");
    game.Quit();
    const Engine::SqlitePreferenceStore store(folder / Engine::SqlitePreferenceStore::FILE_NAME);
    EXPECT_EQ(store.GetInt(MData::LEVEL_KEY, -1), shipped + 1);
}

} // namespace
