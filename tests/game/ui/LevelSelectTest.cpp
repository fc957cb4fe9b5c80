// The level list on the whole game with the real UI, pressed with taps: the menu's LEVELS button
// opens it, a played level replays without raising the progress (paying that level's reward and
// showing its stars), a locked level takes no tap, and the open level plays as the next round.
#include <string>

#include <gtest/gtest.h>

#include "game/app_managers/MWorld.h"
#include "game/configs/LevelInMenu.h"
#include "game/ui/UIPLevelSelect.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"
#include "game/ui/templates/LevelSelectTemplate.h"

#include "tests/support/game/GameHost.h"
#include "tests/support/game/WholeGameTest.h"

namespace {

using Quillmoor::AppManagers::MWorld;
using namespace Quillmoor::UI;

// Cells are numbered from 1 to this on the page shown, while level numbers run on across pages.
constexpr int PER_PAGE = Templates::LevelSelectTemplate::COLUMNS * Templates::LevelSelectTemplate::ROWS;

class LevelSelectTest : public Testing::WholeGameTest {
protected:
    UIPLevelSelect& Panel() { return *game.Entity<UIPLevelSelect>(); }
    // A failed ASSERT in a helper leaves only the helper, so the calling test would still go on to
    // its next line.
    void OpenLevels() {
        game.TapOn<UIWMain>("SafeArea/_levelsButton");
        game.Wait(OPENED);
        ASSERT_TRUE(Panel().IsOpen.Value());
    }
    /// The path of the cell `number` of the page shown, counted from 1.
    static std::string CellPath(int number) { return "SafeArea/Card/Cell" + std::to_string(number); }
    Engine::SceneObject& Cell(int number) { return game.Part<UIPLevelSelect>(CellPath(number)); }
    /// Taps the cell of level `number` on the page shown.
    void TapLevel(int number) {
        // Going to a zero-based index and back makes level PER_PAGE land on the last cell instead
        // of cell 0, and level PER_PAGE + 1 on cell 1. It turns no page, so the level's page must
        // already be showing.
        game.TapOn<UIPLevelSelect>(CellPath((number - 1) % PER_PAGE + 1));
        // Waits even when the tap should do nothing, so that a late reaction would still be
        // caught.
        game.Wait(OPENED);
    }
    /// The stars a cell shows, "E" for earned and "-" for missed; empty when it shows none.
    std::string CellStars(int number) {
        // Hidden stars give an empty string, which keeps a level that shows no rating apart from a
        // passed one with none earned ("---").
        if (!game.Part<UIPLevelSelect>(CellPath(number) + "/Main/Stars").IsActiveSelf()) {
            return "";
        }
        return game.StarsOf<UIPLevelSelect>(CellPath(number) + "/Main/Stars/Star");
    }
    bool Locked(int number) { return game.Part<UIPLevelSelect>(CellPath(number) + "/Main/Lock").IsActiveSelf(); }
};

TEST_F(LevelSelectTest, TheListShowsPlayedLevelsWithStarsTheOpenOneAndLocksTheRest) {
    // Three levels passed: 1 to 3 are played, 4 is open and 5 is the first locked one.
    Progress(3);
    // SummaryOf counts from 0, so this is level 1. Level 2 gets no record, which is what sets
    // their stars apart below.
    data->RecordWin(game.Manager<MWorld>()->SummaryOf(0).name, 1);
    OpenLevels();
    EXPECT_EQ(Panel().LevelCount(), int(game.Manager<MWorld>()->Levels().Count()));
    EXPECT_EQ(CellStars(1), "EEE") << "its best win at par";
    EXPECT_EQ(CellStars(2), "---") << "passed without a kept best";
    EXPECT_EQ(CellStars(4), "") << "the open level";
    EXPECT_FALSE(Locked(4));
    EXPECT_TRUE(Locked(5));
    EXPECT_TRUE(game.ButtonOf<UIPLevelSelect>(CellPath(4)).IsInteractable());
    EXPECT_FALSE(game.ButtonOf<UIPLevelSelect>(CellPath(5)).IsInteractable());
}

TEST_F(LevelSelectTest, AWonReplayPaysItsLevelsRewardAndRaisesNoProgress) {
    // Level 7 becomes the open one. The list opens on its page, so level 2 can be tapped only
    // while both share the first page.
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
    // RoundReward counts from 0 while LevelOnScreen counts from 1, so index 1 is the reward of
    // level 2.
    EXPECT_EQ(game.RoundEndText(Testing::GameHost::ROUND_END_REWARD), "+" + std::to_string(game.RoundReward(1)));
    // Index 6 is the open level 7. Were the two rewards equal, the check above could not tell
    // which level was paid.
    ASSERT_NE(game.RoundReward(1), game.RoundReward(6)) << "the rewards of the two levels tell them apart";
    ASSERT_TRUE(game.TapContinue());
    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_EQ(data->Level.Value(), 6);
    EXPECT_EQ(data->LevelIndicator.Value(), 6);
    // The exact sum also shows that the reward is credited once.
    EXPECT_EQ(data->Money.Value(), money + game.RoundReward(1));

    OpenLevels();
    EXPECT_EQ(CellStars(2), "EEE") << "the replay's win at par is kept";
}

TEST_F(LevelSelectTest, ALockedLevelTakesNoTap) {
    Progress(1);
    OpenLevels();
    // With one level passed, level 2 is open and level 3 is the nearest locked one.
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
    // Read before the continue tap, while the card is still up and the index of the level just
    // played is 1.
    EXPECT_EQ(game.RoundEndText(Testing::GameHost::ROUND_END_REWARD), "+" + std::to_string(game.RoundReward(1)));
    ASSERT_TRUE(game.TapContinue());
    game.Wait(OPENED);
    EXPECT_EQ(data->Level.Value(), 2);
    EXPECT_EQ(data->LevelIndicator.Value(), 2);
}

TEST_F(LevelSelectTest, PagesReachTheGeneratedLevelsThePlayerGotTo) {
    const int shipped = int(game.Manager<MWorld>()->Levels().Count());
    // Passes every shipped level and two more, so the open level has zero-based index shipped + 2
    // and the list holds shipped + 3.
    Progress(shipped + 2);
    OpenLevels();
    EXPECT_EQ(Panel().LevelCount(), shipped + 3);
    const int page = (shipped + 2) / PER_PAGE;
    EXPECT_EQ(Panel().Page(), page) << "it opens on the page of the current progress";
    // Page and cell come from the same index: with 10 shipped levels and 9 cells to a page, index
    // 12 would be page 1, cell 4. The check of the cell after it needs the open level not to be
    // the last on its page.
    const int open = (shipped + 2) % PER_PAGE + 1;
    EXPECT_FALSE(Locked(open));
    EXPECT_FALSE(Cell(open + 1).IsActiveSelf()) << "nothing past the current progress";
    // Needs an earlier page to go back to, so shipped + 2 must be at least PER_PAGE. That page
    // lies wholly before the open level, hence its last cell is filled.
    game.TapOn<UIPLevelSelect>("SafeArea/Card/PreviousButton");
    EXPECT_EQ(Panel().Page(), page - 1);
    EXPECT_TRUE(Cell(PER_PAGE).IsActiveSelf());
}

TEST_F(LevelSelectTest, AReplayLoadsItsOwnLevelOverTheOneBehindTheMenuAndTheMenuGoesBackToTheProgress) {
    Quillmoor::Configs::LevelInMenu::Enabled = true;
    Progress(1);
    // Forget() does not wait for the load to finish, so the wait after it gives the level time to
    // appear.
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
    // The replayed level 1 has given way to level 2 before PLAY is tapped, so the menu itself
    // brought the current level back.
    EXPECT_EQ(game.LevelOnScreen(), 2);
    ASSERT_TRUE(game.TapPlay());
    game.Wait(OPENED);
    EXPECT_EQ(game.LevelOnScreen(), 2) << "PLAY goes on at the current progress";
    // Level 1 was won again, but it was already passed, so the progress stays at 1.
    EXPECT_EQ(data->Level.Value(), 1);
}

} // namespace
