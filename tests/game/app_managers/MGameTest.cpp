// Rounds on the whole game with the real UI, launched by tapping play: the shortcut keys end a
// round once, the events come around the flow's operations, the reward comes from the progress the
// round was played at, the round-end window comes after the pause, its buttons pay once and only
// for a win, the level behind the menu decides what launching and returning do, and the gameplay
// window's reset button counts a burst once.
#include <algorithm>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "game/Events.h"
#include "game/app_core/AppParameters.h"
#include "game/app_managers/MGame.h"
#include "game/app_managers/MWorld.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"

#include "tests/support/game/GameHost.h"
#include "tests/support/game/WholeGameTest.h"

namespace {

using Quillmoor::Events;
using Quillmoor::AppManagers::MGame;
using Quillmoor::AppManagers::MWorld;
using Quillmoor::UI::UIWGameplay;
using Quillmoor::UI::UIWMain;
using Quillmoor::UI::UIWRoundEnd;

constexpr const char* WIN_PART = "SafeArea/Card/WinVariant";
constexpr const char* CONTINUE = Testing::GameHost::ROUND_END_CONTINUE;
constexpr const char* NO_THANKS = "SafeArea/Card/WinVariant/WithoutAdsWinPart/NoThanksButton";
constexpr const char* RESTART = "SafeArea/Card/LoseVariant/RestartButton";
/// Seconds from the round's end until the round-end window takes a press: the 0.5 s pause, the
/// 1 s cross-fade and the card's 0.25 s opening, with a margin.
constexpr float ROUND_END_SHOWN = 2.f;

class MGameTest : public Testing::WholeGameTest {
protected:
    // The round shortcuts (Space, Return) are testers' tools that the main scene adds only in a
    // development build: these tests run as one in every build, the sanitizer's optimised one too.
    MGameTest() : WholeGameTest(true) {}
    void SetUp() override {
        WholeGameTest::SetUp();
        ASSERT_NE(game.Manager<MGame>(), nullptr);
        finished = Events::RoundFinished.Subscribe([this](bool victory) { results.push_back(victory); });
    }
    /// Sets the progress, taps play in the main menu and waits until the round is playing.
    void Launch(int32_t level = 0) {
        Progress(level);
        WholeGameTest::Launch();
    }

    std::vector<bool> results;
    Engine::Disposable finished;
};

TEST_F(MGameTest, SpaceTwiceEndsTheRoundOnceAsAWinAndReturnAfterwardsDoesNothing) {
    Launch();
    game.PressKey(Engine::Key::Space);
    game.PressKey(Engine::Key::Space);
    game.PressKey(Engine::Key::Enter);
    game.Wait(1.f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(data->Level.Value(), 1);
}

TEST_F(MGameTest, ReturnLosesARoundLaunchedWithTheMenusPlayButton) {
    // The pressed play button stays selected in the hidden menu; it holds no keyboard focus.
    Launch();
    game.PressKey(Engine::Key::Enter);
    game.Wait(1.f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(MGameTest, LaunchingClearsLevelLoadedAndFiresRoundStartedOnce) {
    int started = 0;
    Engine::Disposable onStart = Events::RoundStarted.Subscribe([&started] { ++started; });
    EXPECT_TRUE(game.Manager<MWorld>()->LevelLoaded.Value()) << "the level stands behind the menu";
    Launch();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(game.Manager<MWorld>()->LevelLoaded.Value());
    EXPECT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
}

struct RewardCase {
    bool victory;
    int32_t level;
    int32_t additional;
    int32_t levelAfter;
};

void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << (c.victory ? "win" : "loss") << " at " << c.level << " with bonus " << c.additional;
}

class MGameRewardTest : public MGameTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(MGameRewardTest, TheRewardFollowsTheProgressBeforeTheRoundAndOnlyAWinPaysIt) {
    const RewardCase c = GetParam();
    Launch(c.level);
    game.Manager<MGame>()->AdditionalRoundReward.SetValue(c.additional);
    const int32_t moneyBefore = data->Money.Value();
    game.PressKey(c.victory ? Engine::Key::Space : Engine::Key::Enter);
    game.Wait(ROUND_END_SHOWN);
    ASSERT_TRUE(game.IsOpen<UIWRoundEnd>());
    EXPECT_EQ(data->Level.Value(), c.levelAfter);
    const int32_t reward = game.RoundReward(c.level) + c.additional;
    if (c.victory) {
        EXPECT_EQ(game.RoundEndText(Testing::GameHost::ROUND_END_REWARD), "+" + std::to_string(reward));
        EXPECT_EQ(game.RoundEndText(Testing::GameHost::ROUND_END_LEVEL), "LEVEL " + std::to_string(c.level + 1))
            << "the level just played";
    }
    EXPECT_EQ(data->Money.Value(), moneyBefore) << "nothing is paid before a press";
    game.TapOn<UIWRoundEnd>(c.victory ? CONTINUE : RESTART);
    game.Wait(2.f);
    EXPECT_EQ(data->Money.Value(), moneyBefore + (c.victory ? reward : 0));
}

INSTANTIATE_TEST_SUITE_P(Rounds, MGameRewardTest,
                         ::testing::Values(RewardCase{true, 4, 0, 5}, RewardCase{false, 4, 0, 4},
                                           RewardCase{true, 4, 15, 5}, RewardCase{true, 0, 0, 1}));

TEST_F(MGameTest, TheBonusIsBackToZeroAtTheNextLaunch) {
    Launch();
    game.Manager<MGame>()->AdditionalRoundReward.SetValue(15);
    game.PressKey(Engine::Key::Enter);
    game.Wait(ROUND_END_SHOWN);
    game.TapOn<UIWRoundEnd>(RESTART);
    game.Wait(2.f);
    Launch();
    EXPECT_EQ(game.Manager<MGame>()->AdditionalRoundReward.Value(), 0);
}

TEST_F(MGameTest, RoundStartedComesAfterTheLaunchAndRoundFinishedBeforeTheResult) {
    game.Manager<MGame>()->AdditionalRoundReward.SetValue(7);
    struct AtStart {
        bool levelLoaded;
        int32_t bonus;
    };
    std::vector<AtStart> starts;
    Engine::Disposable onStart = Events::RoundStarted.Subscribe([&] {
        starts.push_back({world->LevelLoaded.Value(), game.Manager<MGame>()->AdditionalRoundReward.Value()});
    });
    Launch(2);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts[0].levelLoaded) << "LevelLoaded is cleared after RoundStarted";
    EXPECT_EQ(starts[0].bonus, 0) << "the bonus is cleared before RoundStarted";

    std::vector<int32_t> levelsAtFinish;
    Engine::Disposable onFinish = Events::RoundFinished.Subscribe([&](bool) {
        levelsAtFinish.push_back(data->Level.Value());
        // The bindings are gone before the event: a second condition from a listener ends nothing.
        Events::LoseConditionReached.Execute();
    });
    game.PressKey(Engine::Key::Space);
    EXPECT_EQ(levelsAtFinish, std::vector<int32_t>{2}) << "the progress rises after the finish operation";
    EXPECT_EQ(data->Level.Value(), 2);
    game.Wait(ROUND_END_SHOWN);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(data->Level.Value(), 3);
}

TEST_F(MGameTest, TheRoundEndWindowComesNoEarlierThanHalfASecondAfterTheRoundFinished) {
    Launch();
    game.PressKey(Engine::Key::Space);
    ASSERT_EQ(results.size(), 1u);
    game.Wait(0.45f);
    EXPECT_FALSE(game.IsOpen<UIWRoundEnd>());
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsOpen<UIWRoundEnd>());
}

TEST_F(MGameTest, ContinueAndNoThanksInQuickSuccessionPayOnce) {
    Launch(2);
    const int32_t moneyBefore = data->Money.Value();
    game.PressKey(Engine::Key::Space);
    game.Wait(ROUND_END_SHOWN);
    game.TapOn<UIWRoundEnd>(CONTINUE);
    game.TapOn<UIWRoundEnd>(NO_THANKS);
    game.Wait(2.f);
    EXPECT_EQ(data->Money.Value(), moneyBefore + game.RoundReward(2));
}

TEST_F(MGameTest, TheWinShowsNoAdvertisedPartAndTheLossShowsNoWinPart) {
    Launch();
    game.PressKey(Engine::Key::Enter);
    game.Wait(ROUND_END_SHOWN);
    EXPECT_FALSE(game.Part<UIWRoundEnd>(WIN_PART).IsActiveSelf());
    EXPECT_TRUE(game.Part<UIWRoundEnd>("SafeArea/Card/LoseVariant").IsActiveInHierarchy());
    EXPECT_FALSE(game.Part<UIWRoundEnd>("SafeArea/Card/WinVariant/WithAdsWinPart").IsActiveSelf());
}

TEST_F(MGameTest, ALossLeavesTheLevelIndicatorAndAWinStepsItOnlyOnceTheWindowHasHidden) {
    Launch(3);
    game.PressKey(Engine::Key::Enter);
    game.Wait(ROUND_END_SHOWN);
    game.TapOn<UIWRoundEnd>(RESTART);
    game.Wait(2.f);
    EXPECT_EQ(data->LevelIndicator.Value(), 3);
    Launch(3);
    game.PressKey(Engine::Key::Space);
    game.Wait(ROUND_END_SHOWN);
    EXPECT_EQ(data->LevelIndicator.Value(), 3) << "while the window is up";
}

struct MenuCase {
    bool levelInMenu;
    /// A level counts as loaded behind the menu already when the round-end window is left.
    bool levelAlreadyLoaded;
    /// Launching the round covers the screen and loads the level.
    bool launchFadesAndLoads;
    /// Back at the menu, the next level is loaded under the fade.
    bool menuFadesAndLoads;
    /// Back at the menu, some level stands behind it.
    bool levelBehindMenu;
};

void PrintTo(const MenuCase& c, std::ostream* out) {
    *out << (c.levelInMenu ? "level in menu" : "no level in menu")
         << (c.levelAlreadyLoaded ? ", loaded at the round end" : "");
}

class MGameMenuTest : public MGameTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MGameMenuTest, TheLevelBehindTheMenuDecidesWhatLaunchingAndReturningDo) {
    const MenuCase c = GetParam();
    Quillmoor::AppCore::AppParameters::LoadLevelInMenu = c.levelInMenu;
    int loads = 0;
    Engine::Disposable onLoad = world->LevelReloading.Subscribe([&loads] { ++loads; });
    float darkest = 0.f;
    const auto watchFade = [&] { darkest = std::max(darkest, game.FadeOverlay()->GetAlpha()); };
    ASSERT_NE(game.FadeOverlay(), nullptr);

    game.Launch(2.f, watchFade);
    EXPECT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    EXPECT_EQ(loads, c.launchFadesAndLoads ? 1 : 0);
    EXPECT_EQ(darkest >= 1.f, c.launchFadesAndLoads) << "darkest " << darkest;

    game.PressKey(Engine::Key::Space);
    game.Wait(ROUND_END_SHOWN);
    loads = 0;
    darkest = 0.f;
    world->LevelLoaded.SetValue(c.levelAlreadyLoaded);
    game.TapOn<UIWRoundEnd>(CONTINUE);
    game.Wait(2.f, watchFade);
    EXPECT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_EQ(loads, c.menuFadesAndLoads ? 1 : 0);
    EXPECT_EQ(darkest >= 1.f, c.menuFadesAndLoads) << "only a load behind the menu hides under the fade";
    if (c.menuFadesAndLoads) {
        EXPECT_EQ(world->CurrentLevelAnalyticsData().LevelNumber, 2);
        EXPECT_TRUE(world->LevelLoaded.Value());
    }
    EXPECT_EQ(world->CurrentLevel.Value().Get() != nullptr, c.levelBehindMenu);
}

INSTANTIATE_TEST_SUITE_P(Menus, MGameMenuTest,
                         ::testing::Values(MenuCase{true, false, false, true, true},
                                           MenuCase{true, true, false, false, true},
                                           MenuCase{false, false, true, false, false}));

TEST_F(MGameTest, FiveResetTapsWithinHalfASecondResetOnce) {
    Launch();
    int resets = 0;
    Engine::Disposable onReset = Events::LevelReset.Subscribe([&resets] { ++resets; });
    const Engine::Button& reset = game.ButtonOf<UIWGameplay>("SafeArea/ResetButton");
    for (int tap = 0; tap < 5; ++tap) {
        game.Tap(reset); // two frames of 1/60 s each
    }
    EXPECT_EQ(resets, 1);
    game.Wait(0.5f);
    game.Tap(reset);
    EXPECT_EQ(resets, 2);
}

} // namespace
