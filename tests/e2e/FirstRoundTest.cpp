// A new player's first round on the whole game, through pointer input only: the menu after
// start-up, play, level 1 won by rolling its cubes with drags, the round-end window with the
// reward, continue, and the menu with level 2 behind it; the next start on the same data folder
// brings back the money, the progress and the level shown.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/SqlitePreferenceStore.h"

#include "game/app_managers/MData.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"

#include "tests/support/TempDirectory.h"
#include "tests/support/game/GameHost.h"

namespace {

using Quillmoor::AppManagers::MData;

TEST(FirstRoundTest, ANewPlayerWinsLevelOneAndTheNextStartBringsBackWhatWasWon) {
    Testing::TempDirectory folder;
    int32_t reward = 0;
    {
        Testing::GameHost game(folder.Path());
        ASSERT_TRUE(game.IsOpen<Quillmoor::UI::UIWMain>());
        EXPECT_EQ(game.LevelOnScreen(), 1);
        EXPECT_EQ(game.LevelLabel(), "LEVEL 1");
        reward = game.RoundReward(0);

        game.Launch(1.5f);
        ASSERT_TRUE(game.IsOpen<Quillmoor::UI::UIWGameplay>());
        ASSERT_TRUE(game.WinLevelOnScreen());

        game.Wait(1.5f);
        ASSERT_TRUE(game.IsOpen<Quillmoor::UI::UIWRoundEnd>());
        EXPECT_EQ(game.RoundEndText(Testing::GameHost::ROUND_END_REWARD), "+" + std::to_string(reward));
        EXPECT_EQ(game.Manager<MData>()->Money.Value(), 0) << "paid only by the button";
        ASSERT_TRUE(game.TapContinue());
        game.Wait(3.f);

        EXPECT_TRUE(game.IsOpen<Quillmoor::UI::UIWMain>());
        EXPECT_FALSE(game.Entity<Quillmoor::UI::UIWRoundEnd>()->IsOpen.Value());
        EXPECT_EQ(game.LevelOnScreen(), 2);
        EXPECT_EQ(game.LevelLabel(), "LEVEL 2");
        EXPECT_EQ(game.Manager<MData>()->Money.Value(), reward);
        EXPECT_EQ(game.Manager<MData>()->Level.Value(), 1);
        game.Quit();
    }
    {
        const Engine::SqlitePreferenceStore store(folder / Engine::SqlitePreferenceStore::FILE_NAME);
        EXPECT_EQ(store.GetInt(MData::LEVEL_KEY, -1), 1);
        EXPECT_EQ(store.GetInt(MData::MONEY_KEY, -1), reward);
    }
    Testing::GameHost again(folder.Path());
    EXPECT_EQ(again.Manager<MData>()->Money.Value(), reward);
    EXPECT_EQ(again.Manager<MData>()->Level.Value(), 1);
    EXPECT_EQ(again.LevelOnScreen(), 2);
    EXPECT_EQ(again.LevelLabel(), "LEVEL 2");
}

} // namespace
