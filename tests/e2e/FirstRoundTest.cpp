// A new player's first round on the whole game, through pointer input only: the menu after
// start-up, play, level 1 won by rolling its cubes with drags, the round-end window with the
// reward, continue, and the menu with level 2 behind it; the next start on the same data folder
// brings back the money, the progress and the level shown.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/SqlitePreferenceStore.h"
#include "engine/ui/Label.h"

#include "game/app_core/AutoPlayer.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/ui/UIPLevelIndicator.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"

#include "tests/support/TempDirectory.h"
#include "tests/support/game/GameHost.h"

namespace {

using Quillmoor::AppManagers::MConfig;
using Quillmoor::AppManagers::MData;
using Quillmoor::AppManagers::MWorld;

constexpr const char* REWARD = "SafeArea/Card/WinVariant/WithoutAdsWinPart/Reward/Amount";
constexpr const char* CONTINUE = "SafeArea/Card/WinVariant/WithoutAdsWinPart/ContinueButton";
constexpr const char* LEVEL_LABEL = "SafeArea/Content/_currentLevelText";

/// The number of the level standing behind the menu, counted from 1.
int LevelOnScreen(Testing::GameHost& game) {
    return game.Manager<MWorld>()->CurrentLevelAnalyticsData().LevelNumber;
}

std::string LevelLabel(Testing::GameHost& game) {
    auto* indicator = game.Entity<Quillmoor::UI::UIPLevelIndicator>();
    auto* label =
        indicator ? Testing::GameHost::Find<Engine::Label>(indicator->GetSceneObject(), LEVEL_LABEL) : nullptr;
    return label ? label->GetText() : "(no level label)";
}

TEST(FirstRoundTest, ANewPlayerWinsLevelOneAndTheNextStartBringsBackWhatWasWon) {
    Testing::TempDirectory folder;
    int32_t reward = 0;
    {
        Testing::GameHost game(folder.Path());
        auto* menu = game.Entity<Quillmoor::UI::UIWMain>();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->IsOpen.Value());
        EXPECT_EQ(LevelOnScreen(game), 1);
        EXPECT_EQ(LevelLabel(game), "LEVEL 1");
        reward = game.Manager<MConfig>()->Levels()->GetRoundReward(0);

        Engine::Button* play = Quillmoor::AppCore::AutoPlayer::FirstLiveButton(menu->GetSceneObject());
        ASSERT_NE(play, nullptr);
        game.Tap(*play);
        game.Wait(1.5f);
        EXPECT_TRUE(game.Entity<Quillmoor::UI::UIWGameplay>()->IsOpen.Value());
        ASSERT_TRUE(game.WinLevelOnScreen());

        game.Wait(1.5f);
        auto* roundEnd = game.Entity<Quillmoor::UI::UIWRoundEnd>();
        ASSERT_TRUE(roundEnd && roundEnd->IsOpen.Value());
        const Engine::SceneObject& window = roundEnd->GetSceneObject();
        EXPECT_EQ(Testing::GameHost::Find<Engine::Label>(window, REWARD)->GetText(), "+" + std::to_string(reward));
        EXPECT_EQ(game.Manager<MData>()->Money.Value(), 0) << "paid only by the button";
        auto* next = Testing::GameHost::Find<Engine::Button>(window, CONTINUE);
        ASSERT_NE(next, nullptr);
        game.Tap(*next);
        game.Wait(3.f);

        EXPECT_TRUE(menu->IsOpen.Value());
        EXPECT_FALSE(roundEnd->IsOpen.Value());
        EXPECT_EQ(LevelOnScreen(game), 2);
        EXPECT_EQ(LevelLabel(game), "LEVEL 2");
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
    EXPECT_EQ(LevelOnScreen(again), 2);
    EXPECT_EQ(LevelLabel(again), "LEVEL 2");
}

} // namespace
