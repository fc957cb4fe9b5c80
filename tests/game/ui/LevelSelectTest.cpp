// The level list on the whole game with the real UI, pressed with taps: the menu's LEVELS button
// opens it, a played level replays without raising the progress (paying that level's reward and
// showing its stars), a locked level takes no tap, and the open level plays as the next round.
#include <string>

#include <gtest/gtest.h>

#include "game/app_managers/MConfig.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/configs/LevelInMenu.h"
#include "game/configs/LevelsConfig.h"
#include "game/ui/UIPLevelSelect.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"
#include "game/ui/templates/LevelSelectTemplate.h"

#include "tests/support/game/GameHost.h"

namespace {

using Quillmoor::AppManagers::MConfig;
using Quillmoor::AppManagers::MData;
using Quillmoor::AppManagers::MWorld;
using namespace Quillmoor::UI;

constexpr float OPENED = 2.f;
constexpr int PER_PAGE = Templates::LevelSelectTemplate::COLUMNS * Templates::LevelSelectTemplate::ROWS;

class LevelSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = game.Manager<MData>();
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(game.Entity<UIWMain>()->IsOpen.Value()) << "start-up ends on the main menu";
    }
    void TearDown() override { Quillmoor::Configs::LevelInMenu::Enabled = levelInMenu; }
    /// Sets the progress as if `won` levels had been won.
    void Progress(int32_t won) {
        data->Level.SetValue(won);
        data->LevelIndicator.SetValue(won);
    }
    UIPLevelSelect& Panel() { return *game.Entity<UIPLevelSelect>(); }
    void OpenLevels() {
        auto* button =
            Testing::GameHost::Find<Engine::Button>(game.Entity<UIWMain>()->GetSceneObject(), "SafeArea/_levelsButton");
        ASSERT_NE(button, nullptr);
        game.Tap(*button);
        game.Wait(OPENED);
        ASSERT_TRUE(Panel().IsOpen.Value());
    }
    Engine::SceneObject& Cell(int number) {
        Engine::SceneObject* cell =
            Testing::GameHost::Find(Panel().GetSceneObject(), "SafeArea/Card/Cell" + std::to_string(number));
        EXPECT_NE(cell, nullptr) << number;
        return *cell;
    }
    /// Taps the cell of level `number` on the page shown.
    void TapLevel(int number) {
        game.Tap(*Cell((number - 1) % PER_PAGE + 1).GetComponent<Engine::Button>());
        game.Wait(OPENED);
    }
    /// The stars a cell shows, "E" for earned and "-" for missed; empty when it shows none.
    std::string CellStars(int number) {
        Engine::SceneObject& cell = Cell(number);
        if (!Testing::GameHost::Find(cell, "Main/Stars")->IsActiveSelf()) {
            return "";
        }
        std::string shown;
        for (int i = 1; i <= 3; ++i) {
            const std::string slot = "Main/Stars/Star" + std::to_string(i);
            shown += Testing::GameHost::Find(cell, slot + "/Earned")->IsActiveSelf() ? "E" : "-";
        }
        return shown;
    }
    bool Locked(int number) { return Testing::GameHost::Find(Cell(number), "Main/Lock")->IsActiveSelf(); }
    int32_t Reward(int32_t levelIndex) { return game.Manager<MConfig>()->Levels()->GetRoundReward(levelIndex); }

    Testing::GameHost game;
    MData* data = nullptr;
    const bool levelInMenu = Quillmoor::Configs::LevelInMenu::Enabled;
};

TEST_F(LevelSelectTest, TheListShowsPlayedLevelsWithStarsTheOpenOneAndLocksTheRest) {
    Progress(3);
    data->RecordWin(game.Manager<MWorld>()->SummaryOf(0).name, 1);
    OpenLevels();
    EXPECT_EQ(Panel().LevelCount(), int(game.Manager<MWorld>()->Levels().Count()));
    EXPECT_EQ(CellStars(1), "EEE") << "its best win at par";
    EXPECT_EQ(CellStars(2), "---") << "passed without a kept best";
    EXPECT_EQ(CellStars(4), "") << "the open level";
    EXPECT_FALSE(Locked(4));
    EXPECT_TRUE(Locked(5));
    EXPECT_TRUE(Cell(4).GetComponent<Engine::Button>()->IsInteractable());
    EXPECT_FALSE(Cell(5).GetComponent<Engine::Button>()->IsInteractable());
}

TEST_F(LevelSelectTest, AWonReplayPaysItsLevelsRewardAndRaisesNoProgress) {
    Progress(6);
    const int32_t money = data->Money.Value();
    OpenLevels();
    TapLevel(2);
    ASSERT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    EXPECT_FALSE(Panel().IsOpen.Value());
    EXPECT_EQ(game.LevelOnScreen(), 2);
    ASSERT_TRUE(game.WinLevelOnScreen());
    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWRoundEnd>()->IsOpen.Value());
    EXPECT_EQ(game.RoundEndText(Testing::GameHost::ROUND_END_LEVEL), "LEVEL 2");
    EXPECT_EQ(game.RoundEndText(Testing::GameHost::ROUND_END_REWARD), "+" + std::to_string(Reward(1)));
    ASSERT_NE(Reward(1), Reward(6)) << "the rewards of the two levels tell them apart";
    ASSERT_TRUE(game.TapContinue());
    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_EQ(data->Level.Value(), 6);
    EXPECT_EQ(data->LevelIndicator.Value(), 6);
    EXPECT_EQ(data->Money.Value(), money + Reward(1));

    OpenLevels();
    EXPECT_EQ(CellStars(2), "EEE") << "the replay's win at par is kept";
}

TEST_F(LevelSelectTest, ALockedLevelTakesNoTap) {
    Progress(1);
    OpenLevels();
    TapLevel(3);
    EXPECT_TRUE(Panel().IsOpen.Value());
    EXPECT_FALSE(game.Entity<UIWGameplay>()->IsOpen.Value());
    EXPECT_EQ(data->Level.Value(), 1);
}

TEST_F(LevelSelectTest, TheOpenLevelPlaysAsTheNextRoundAndRaisesTheProgress) {
    Progress(1);
    OpenLevels();
    TapLevel(2);
    ASSERT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    ASSERT_TRUE(game.WinLevelOnScreen());
    game.Wait(OPENED);
    EXPECT_EQ(game.RoundEndText(Testing::GameHost::ROUND_END_REWARD), "+" + std::to_string(Reward(1)));
    ASSERT_TRUE(game.TapContinue());
    game.Wait(OPENED);
    EXPECT_EQ(data->Level.Value(), 2);
    EXPECT_EQ(data->LevelIndicator.Value(), 2);
}

TEST_F(LevelSelectTest, PagesReachTheGeneratedLevelsThePlayerGotTo) {
    const int shipped = int(game.Manager<MWorld>()->Levels().Count());
    Progress(shipped + 2);
    OpenLevels();
    EXPECT_EQ(Panel().LevelCount(), shipped + 3);
    const int page = (shipped + 2) / PER_PAGE;
    EXPECT_EQ(Panel().Page(), page) << "it opens on the page of the current progress";
    const int open = (shipped + 2) % PER_PAGE + 1;
    EXPECT_FALSE(Locked(open));
    EXPECT_FALSE(Cell(open + 1).IsActiveSelf()) << "nothing past the current progress";
    auto* previous = Testing::GameHost::Find<Engine::Button>(Panel().GetSceneObject(), "SafeArea/Card/PreviousButton");
    game.Tap(*previous);
    EXPECT_EQ(Panel().Page(), page - 1);
    EXPECT_TRUE(Cell(PER_PAGE).IsActiveSelf());
}

TEST_F(LevelSelectTest, AReplayLoadsItsOwnLevelOverTheOneBehindTheMenuAndTheMenuGoesBackToTheProgress) {
    Quillmoor::Configs::LevelInMenu::Enabled = true;
    Progress(1);
    game.Manager<MWorld>()->LoadLevel().Forget();
    game.Wait(OPENED);
    ASSERT_EQ(game.LevelOnScreen(), 2) << "the current progress stands behind the menu";
    OpenLevels();
    TapLevel(1);
    ASSERT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    EXPECT_EQ(game.LevelOnScreen(), 1);
    ASSERT_TRUE(game.WinLevelOnScreen());
    game.Wait(OPENED);
    ASSERT_TRUE(game.TapContinue());
    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_EQ(game.LevelOnScreen(), 2);
    ASSERT_TRUE(game.TapPlay());
    game.Wait(OPENED);
    EXPECT_EQ(game.LevelOnScreen(), 2) << "PLAY goes on at the current progress";
    EXPECT_EQ(data->Level.Value(), 1);
}

} // namespace
