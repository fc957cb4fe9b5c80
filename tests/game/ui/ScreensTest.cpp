// The game's screens on the whole game with the real UI, driven by taps on their buttons: the
// main menu's play and blur, the settings panel's switches and store page, the level label
// around the round-end window, the round-progress numbers and the money pill.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/data/Preferences.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include "game/Events.h"
#include "game/app_managers/MData.h"
#include "game/configs/LevelInMenu.h"
#include "game/ui/UIPLevelIndicator.h"
#include "game/ui/UIPMoneyIndicator.h"
#include "game/ui/UIPRoundProgress.h"
#include "game/ui/UIPSettings.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"

#include "tests/support/game/GameHost.h"
#include "tests/support/game/WholeGameTest.h"

namespace {

using Quillmoor::Events;
using Quillmoor::AppManagers::MData;
using namespace Quillmoor::UI;
using Testing::GameHost;

constexpr const char* PLAY = "SafeArea/_playButton";
constexpr const char* GEAR = "SafeArea/Content/_settingsButton";
constexpr const char* OPENED_PART = "SafeArea/Content/_openedPart";
constexpr const char* SOUND = "SafeArea/Content/_openedPart/_soundButton";
constexpr const char* RATE_US = "SafeArea/Content/_openedPart/_rateUsButton";
constexpr const char* LEVEL_LABEL = "SafeArea/Content/_currentLevelText";
constexpr const char* MONEY_LABEL = "SafeArea/Content/Pill/_currentMoneyText";
// Taken from GameHost, so the tests and the host use the same path.
constexpr const char* CONTINUE = GameHost::ROUND_END_CONTINUE;
constexpr const char* LEVEL_WON = GameHost::ROUND_END_LEVEL;

/// The first object named `name` under `root`, depth first, or null.
Engine::SceneObject* FindNamed(const Engine::SceneObject& root, const std::string& name) {
    // The root's own name is not compared. A child is tested before its subtree, and its whole
    // subtree before the next sibling, so of several objects with the same name the first in that
    // order wins.
    for (Engine::SceneObject* child : root.GetChildren()) {
        if (child->GetName() == name) {
            return child;
        }
        if (Engine::SceneObject* found = FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Starts each test on the main menu of the whole game and adds a quick way to the round-end
// window.
class ScreensTest : public Testing::WholeGameTest {
protected:
    /// Plays a round from the menu and wins it at once; waits until the round-end window is up.
    void PlayAndWin() {
        Launch();
        // The win is raised as an event, so no rolls are needed. It has to follow Launch, because
        // a round binds the event only while it runs.
        Events::WinConditionReached.Execute();
        game.Wait(OPENED);
        ASSERT_TRUE(game.Entity<UIWRoundEnd>()->IsOpen.Value());
    }
};

// Plays one round, loses it and returns to the menu, comparing the blur's size before, during and
// after.
TEST_F(ScreensTest, PlayTappedTwiceLaunchesOneRoundAndTheBlurIsFullAgainOnTheNextMenu) {
    int started = 0;
    Engine::Disposable onStart = Events::RoundStarted.Subscribe([&started] { ++started; });
    const auto& blur = game.Entity<UIWMain>()->BlurMaterial();
    ASSERT_NE(blur, nullptr);
    // Read before the first tap, since the fade changes this very material.
    const float authored = blur->GetFloat(UIWMain::Size);
    EXPECT_GT(authored, 0.f);
    EXPECT_TRUE(game.Part<UIWMain>("_blurObject").IsActiveSelf()) << "a level stands behind the menu";

    game.TapOn<UIWMain>(PLAY);
    // The second tap comes with no wait after the first, while the menu is still fading out.
    game.TapOn<UIWMain>(PLAY);
    game.Wait(UIWMain::BLUR_FADE_DURATION);
    EXPECT_EQ(blur->GetFloat(UIWMain::Size), 0.f) << "the blur clears in 0.3 s";
    game.Wait(OPENED);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(game.Entity<UIWMain>()->IsOpen.Value()) << "the gameplay window replaced the menu";

    // The round is lost, because the restart button leads back to the menu without a win moving
    // the player on to another level.
    Events::LoseConditionReached.Execute();
    game.Wait(OPENED);
    game.TapOn<UIWRoundEnd>("SafeArea/Card/LoseVariant/RestartButton");
    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_EQ(blur->GetFloat(UIWMain::Size), authored);
}

TEST_F(ScreensTest, WithoutALevelBehindTheMenuTheBlurIsHiddenAndPlayDoesNotFadeIt) {
    // The first menu is already up with its level when this is switched off, so a whole round is
    // played to reach a menu that is shown under the new setting.
    Quillmoor::Configs::LevelInMenu::Enabled = false;
    PlayAndWin();
    game.TapOn<UIWRoundEnd>(CONTINUE);
    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_FALSE(game.Part<UIWMain>("_blurObject").IsActiveSelf()) << "no level to blur";
    const auto& blur = game.Entity<UIWMain>()->BlurMaterial();
    const float authored = blur->GetFloat(UIWMain::Size);
    int started = 0;
    Engine::Disposable onStart = Events::RoundStarted.Subscribe([&started] { ++started; });
    game.TapOn<UIWMain>(PLAY);
    game.Wait(OPENED);
    EXPECT_EQ(started, 1) << "the round loads its level and starts";
    // Compared with the value read just before the tap: a fade would have left it at 0, as in the
    // test above.
    EXPECT_EQ(blur->GetFloat(UIWMain::Size), authored) << "no blur fade";
}

// The win raises Level to 1 at once, while LevelIndicator stays at 0 until the round-end window
// has hidden. The label shows the indicator plus one, so it goes from LEVEL 1 to LEVEL 2 only
// after Continue.
TEST_F(ScreensTest, TheLevelLabelNamesTheLevelJustWonUntilTheRoundEndWindowHasHidden) {
    EXPECT_EQ(game.TextOf<UIPLevelIndicator>(LEVEL_LABEL), "LEVEL 1");
    PlayAndWin();
    EXPECT_EQ(game.TextOf<UIWRoundEnd>(LEVEL_WON), "LEVEL 1") << "the level just won";
    EXPECT_EQ(data->Level.Value(), 1);
    EXPECT_EQ(data->LevelIndicator.Value(), 0) << "the indicator waits for the window to hide";
    game.TapOn<UIWRoundEnd>(CONTINUE);
    game.Wait(OPENED);
    EXPECT_FALSE(game.Entity<UIWRoundEnd>()->IsOpen.Value());
    ASSERT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_EQ(data->LevelIndicator.Value(), 1);
    EXPECT_EQ(game.TextOf<UIPLevelIndicator>(LEVEL_LABEL), "LEVEL 2");
}

// Sets the balance directly, then wins a round for its reward.
TEST_F(ScreensTest, TheMoneyPillFollowsTheBalanceAndShowsTheCreditedReward) {
    EXPECT_EQ(game.TextOf<UIPMoneyIndicator>(MONEY_LABEL), "0");
    data->Money.SetValue(40);
    EXPECT_EQ(game.TextOf<UIPMoneyIndicator>(MONEY_LABEL), "40") << "at once, while shown";
    PlayAndWin();
    game.TapOn<UIWRoundEnd>(CONTINUE);
    game.Wait(OPENED);
    EXPECT_EQ(game.TextOf<UIPMoneyIndicator>(MONEY_LABEL), std::to_string(data->Money.Value()));
    // The size of the reward is left open, but it must be above zero; otherwise the comparison of
    // label and balance would pass with the old 40.
    EXPECT_GT(data->Money.Value(), 40);
}

TEST_F(ScreensTest, TheRoundProgressNamesTheLevelPlayedAndTheNextAtEachShowing) {
    // Progress counts from zero: 0 must show 1 and 2, and 4 must show 5 and 6. The second pass is
    // what proves that the numbers are refreshed when the panel shows again.
    for (const int32_t level : {0, 4}) {
        SCOPED_TRACE(level);
        Progress(level);
        game.TapOn<UIWMain>(PLAY);
        game.Wait(OPENED);
        EXPECT_EQ(game.TextOf<UIPRoundProgress>("SafeArea/Progress/CurrentLevel/Number"), std::to_string(level + 1));
        EXPECT_EQ(game.TextOf<UIPRoundProgress>("SafeArea/Progress/NextLevel/Number"), std::to_string(level + 2));
        // A loss does not advance the level, so the next pass starts from the menu with only its
        // own Progress call deciding the level.
        Events::LoseConditionReached.Execute();
        game.Wait(OPENED);
        game.TapOn<UIWRoundEnd>("SafeArea/Card/LoseVariant/RestartButton");
        game.Wait(OPENED);
    }
}

// Follows one switch through three places that must agree: the data value, the stored preference
// and the tint of the icon.
TEST_F(ScreensTest, SoundTappedTwiceComesBackAndIsStoredWithItsIconTint) {
    auto* settings = game.Entity<UIPSettings>();
    ASSERT_FALSE(game.Part<UIPSettings>(OPENED_PART).IsActiveSelf()) << "the panel shows closed";
    game.TapOn<UIPSettings>(GEAR);
    ASSERT_TRUE(settings->IsOpened());
    ASSERT_TRUE(game.Part<UIPSettings>(OPENED_PART).IsActiveSelf());

    const Engine::Image* icon =
        FindNamed(game.Part<UIPSettings>(SOUND), "_soundButtonIcon")->GetComponent<Engine::Image>();
    ASSERT_NE(icon, nullptr);
    // The starting value is read and not assumed, so the test holds whether sound begins on or
    // off.
    const bool before = data->SoundEnabled.Value();
    const Engine::Color tintBefore = icon->GetColor();
    game.TapOn<UIPSettings>(SOUND);
    EXPECT_EQ(data->SoundEnabled.Value(), !before);
    EXPECT_NE(icon->GetColor(), tintBefore) << "the icon shows the switched setting";
    // The fallback of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(Engine::Preferences::Current().GetInt(MData::SOUND_ENABLED_KEY, -1), before ? 0 : 1);
    game.TapOn<UIPSettings>(SOUND);
    EXPECT_EQ(data->SoundEnabled.Value(), before);
    EXPECT_EQ(icon->GetColor(), tintBefore);
    EXPECT_EQ(Engine::Preferences::Current().GetInt(MData::SOUND_ENABLED_KEY, -1), before ? 1 : 0);

    game.TapOn<UIPSettings>(GEAR);
    EXPECT_FALSE(game.Part<UIPSettings>(OPENED_PART).IsActiveSelf()) << "the gear closes what it opened";
}

// The panel is left open when the round starts, so it is the return to the menu that has to find
// it closed.
TEST_F(ScreensTest, TheSettingsPanelIsClosedAgainWhenTheMenuComesBack) {
    game.TapOn<UIPSettings>(GEAR);
    ASSERT_TRUE(game.Part<UIPSettings>(OPENED_PART).IsActiveSelf());
    PlayAndWin();
    game.TapOn<UIWRoundEnd>(CONTINUE);
    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_FALSE(game.Entity<UIPSettings>()->IsOpened());
    EXPECT_FALSE(game.Part<UIPSettings>(OPENED_PART).IsActiveSelf());
}

TEST_F(ScreensTest, RateUsOpensTheStoresDetailsPageOfThisApplication) {
    // The list may already hold entries, so the test counts from its present size and expects
    // exactly one more.
    const size_t before = Engine::UrlOpener::Headless().OpenedUrls().size();
    game.TapOn<UIPSettings>(GEAR);
    game.TapOn<UIPSettings>(RATE_US);
    const auto& urls = Engine::UrlOpener::Headless().OpenedUrls();
    ASSERT_EQ(urls.size(), before + 1);
    EXPECT_EQ(urls.back(), "https://play.google.com/store/apps/details?id=" + Engine::Application::Identifier());
}

} // namespace
