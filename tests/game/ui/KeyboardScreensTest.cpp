// The whole game played without a pointer, on the real UI: the focus each screen starts on, Tab
// and the arrows moving the focus ring among the buttons of what is on top, Enter pressing the
// focused button, Esc going back (the pause panel, the level list, the quit question), and a
// controller's buttons and sticks doing the same. The testers' Space and Return shortcuts are off.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/ControllerMap.h"
#include "engine/core/StickKeys.h"
#include "engine/core/Time.h"
#include "engine/ui/FocusRing.h"

#include "framework/core/ui/UIFocus.h"

#include "game/components/CGridElement.h"
#include "game/systems/ESRollingCubeBehaviour.h"
#include "game/ui/UIPLevelSelect.h"
#include "game/ui/UIPPause.h"
#include "game/ui/UIPQuit.h"
#include "game/ui/UIPSettings.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"
#include "game/utilities/LevelSolver.h"

#include "tests/support/game/WholeGameTest.h"

namespace {

using Bramblekit::Utilities::Int2;
using Engine::Key;
using Quillmoor::Systems::ESRollingCubeBehaviour;
using namespace Quillmoor::UI;

Key ArrowFor(Int2 dir) {
    return dir == Int2::left ? Key::Left : dir == Int2::right ? Key::Right : dir == Int2::up ? Key::Up : Key::Down;
}

Int2 SelectedCell() {
    auto* cube = ESRollingCubeBehaviour::SelectedCube();
    return cube ? cube->GetComponent<Quillmoor::Components::CGridElement>()->GridPosition.Value() : Int2{-1, -1};
}

class KeyboardScreensTest : public Testing::WholeGameTest {
protected:
    // Set before the game boots: a release build's main scene, without the testers' shortcuts.
    KeyboardScreensTest() : WholeGameTest(false) {}
    void SetUp() override {
        WholeGameTest::SetUp();
        game.Wait(0.5f);
    }
    /// One key press in a frame of its own (with `held` held around it), then time to react.
    void Press(Key key, std::optional<Key> held = std::nullopt, float settle = 0.5f) {
        game.PressKey(key, settle, held);
    }
    void Controller(Engine::ControllerButton button, float settle = 0.5f) {
        Engine::ControllerMap::Report(button, true);
        game.Host().Step();
        Engine::ControllerMap::Report(button, false);
        game.Wait(settle);
    }
    /// A pad's left stick held out towards `lean` for `seconds`, then let go; fed once a frame as
    /// the backends feed it.
    void HoldStick(glm::vec2 lean, float seconds) {
        Engine::StickKeys stick;
        const std::vector<glm::vec2> sticks = {lean};
        stick.Follow(sticks, Engine::Time::UnscaledTime());
        game.Wait(seconds, [&stick, &sticks] { stick.Follow(sticks, Engine::Time::UnscaledTime()); });
        stick.Release();
        game.Wait(0.5f);
    }
    Engine::SceneObject& UIRoot() { return game.Manager<Bramblekit::Core::UI::Manager::UIManager>()->GetSceneObject(); }
    /// The name of the focused button's object; empty with none.
    std::string Focused() {
        const Engine::Button* button = UIRoot().GetComponent<Bramblekit::Core::UI::UIFocus>()->Focused();
        return button ? button->GetSceneObject().GetName() : "";
    }
    /// The name of the object the focus ring is around; empty while it shows nowhere.
    std::string Ring() {
        const Engine::SceneObject* target = UIRoot().GetComponent<Engine::FocusRing>()->Target();
        return target ? target->GetName() : "";
    }
    std::string LevelName() { return game.Level().Description.name; }
    /// Rolls the level on screen along the solver's solution with Tab and the arrow keys.
    void SolveByKeys() {
        const auto solution = Quillmoor::Utilities::LevelSolver::Solve(game.Level().Description);
        ASSERT_TRUE(solution);
        for (const auto& move : solution->moves) {
            for (int tabs = 0; tabs < 8 && SelectedCell() != move.cell; ++tabs) {
                Press(Key::Tab, std::nullopt, 0.1f);
            }
            ASSERT_EQ(SelectedCell(), move.cell);
            Press(ArrowFor(move.direction), std::nullopt, 2.f);
        }
        game.Wait(OPENED);
    }
};

TEST_F(KeyboardScreensTest, FromAFreshStoreEnterPlaysLevelOneAndKeysContinueTheRoundEnd) {
    EXPECT_EQ(Focused(), "_playButton");
    EXPECT_EQ(Ring(), "_playButton") << "the menu opens with its focus shown";
    int clicks = 0;
    Engine::Disposable onClick =
        game.Manager<Bramblekit::Core::UI::Manager::UIManager>()->UiButtonClicked.Subscribe([&clicks] { ++clicks; });
    Press(Key::Enter, std::nullopt, OPENED);
    ASSERT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    EXPECT_EQ(clicks, 1) << "a press from the keys is a button click, with its sound and haptics";
    EXPECT_EQ(LevelName(), "Level_01");
    EXPECT_EQ(Ring(), "") << "in a round the keys play the cubes";
    SolveByKeys();
    ASSERT_TRUE(game.Entity<UIWRoundEnd>()->IsOpen.Value());
    EXPECT_EQ(Focused(), "ContinueButton");
    EXPECT_EQ(Ring(), "ContinueButton");
    const int32_t money = data->Money.Value();
    Press(Key::KeypadEnter, std::nullopt, OPENED);
    EXPECT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_GT(data->Money.Value(), money) << "the reward is credited as by a tap";
    EXPECT_EQ(data->Level.Value(), 1);
    EXPECT_EQ(Focused(), "_playButton") << "back on the menu, on play again";
}

TEST_F(KeyboardScreensTest, TabAndTheArrowsMoveTheRingAndEnterPressesTheFocusedButton) {
    struct Step {
        Key key;
        std::optional<Key> held;
        const char* focused;
    };
    // The menu reads: the settings button at the top, play, then levels under it.
    const Step steps[] = {
        {Key::Down, {}, "_levelsButton"},
        {Key::Down, {}, "_levelsButton"}, // nothing below: the focus stays
        {Key::Up, {}, "_playButton"},
        {Key::Up, {}, "_settingsButton"},
        {Key::Tab, {}, "_playButton"},
        {Key::Tab, {}, "_levelsButton"},
        {Key::Tab, {}, "_settingsButton"}, // round again
        {Key::Tab, Key::LeftShift, "_levelsButton"},
    };
    for (const Step& step : steps) {
        Press(step.key, step.held);
        EXPECT_EQ(Focused(), step.focused) << static_cast<int>(step.key);
        EXPECT_EQ(Ring(), step.focused);
    }
    // A pointer's press on the world hides the focus; the next key brings back the default.
    game.Host().Tap({10.f, 10.f});
    game.Wait(0.2f);
    EXPECT_EQ(Ring(), "");
    Press(Key::Tab);
    EXPECT_EQ(Ring(), "_playButton");

    Press(Key::Down);
    Press(Key::Enter, std::nullopt, OPENED);
    EXPECT_TRUE(game.Entity<UIPLevelSelect>()->IsOpen.Value()) << "Enter pressed the focused levels button";
    EXPECT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
}

TEST_F(KeyboardScreensTest, EscOnTheMenuAsksToQuitNoOrEscStaysAndYesQuits) {
    UIPQuit& quit = *game.Entity<UIPQuit>();
    for (const Key answer : {Key::Enter, Key::Escape}) {
        Press(Key::Escape);
        ASSERT_TRUE(quit.IsOpen.Value());
        EXPECT_EQ(Focused(), "NoButton") << "the safe answer first";
        Press(Key::Tab);
        EXPECT_EQ(Focused(), "YesButton") << "the question keeps the focus to itself";
        Press(Key::Tab, Key::LeftShift);
        EXPECT_EQ(Focused(), "NoButton");
        Press(answer, std::nullopt, 1.f);
        EXPECT_FALSE(quit.IsOpen.Value()) << static_cast<int>(answer);
        EXPECT_FALSE(Engine::Application::IsQuitRequested());
        EXPECT_EQ(Focused(), "_playButton");
    }
    Press(Key::Escape);
    Press(Key::Left);
    EXPECT_EQ(Focused(), "YesButton");
    Press(Key::Enter);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(KeyboardScreensTest, EscClosesTheOpenSettingsBeforeAskingToQuit) {
    const UIPSettings& settings = *game.Entity<UIPSettings>();
    for (int i = 0; i < 8 && Focused() != "_settingsButton"; ++i) {
        Press(Key::Tab);
    }
    ASSERT_EQ(Focused(), "_settingsButton");
    Press(Key::Enter);
    ASSERT_TRUE(settings.IsOpened());
    Press(Key::Escape, std::nullopt, 1.f);
    EXPECT_FALSE(settings.IsOpened());
    EXPECT_FALSE(game.Entity<UIPQuit>()->IsOpen.Value()) << "one Esc goes back one step";
    Press(Key::Escape, std::nullopt, 1.f);
    EXPECT_TRUE(game.Entity<UIPQuit>()->IsOpen.Value());
}

TEST_F(KeyboardScreensTest, WhereTheGameCannotQuitEscOnTheMenuAsksNothing) {
    Engine::Application::SetQuitAvailable(false);
    Press(Key::Escape);
    const bool asked = game.Entity<UIPQuit>()->IsOpen.Value();
    Engine::Application::SetQuitAvailable(true);
    EXPECT_FALSE(asked);
    EXPECT_EQ(Focused(), "_playButton");
}

TEST_F(KeyboardScreensTest, TheLevelListOpensOnTheOpenLevelAndAChosenLevelIsPlayedByKeys) {
    Progress(3);
    Press(Key::Down);
    Press(Key::Enter, std::nullopt, OPENED);
    ASSERT_TRUE(game.Entity<UIPLevelSelect>()->IsOpen.Value());
    EXPECT_EQ(Focused(), "Cell4") << "the open level";
    Press(Key::Escape, std::nullopt, OPENED);
    EXPECT_FALSE(game.Entity<UIPLevelSelect>()->IsOpen.Value()) << "Esc goes back to the menu";
    EXPECT_EQ(Focused(), "_playButton");

    Press(Key::Down);
    Press(Key::Enter, std::nullopt, OPENED);
    Press(Key::Left);
    EXPECT_EQ(Focused(), "Cell3");
    Press(Key::Right);
    EXPECT_EQ(Focused(), "Cell4");
    Press(Key::Left);
    Press(Key::Enter, std::nullopt, OPENED);
    ASSERT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    EXPECT_EQ(LevelName(), "Level_03");
    SolveByKeys();
    ASSERT_TRUE(game.Entity<UIWRoundEnd>()->IsOpen.Value());
    Press(Key::Escape, std::nullopt, OPENED);
    EXPECT_TRUE(game.Entity<UIWMain>()->IsOpen.Value()) << "Esc on the round-end card goes on to the menu";
    EXPECT_EQ(data->Level.Value(), 3) << "a replay raises no progress";
}

TEST_F(KeyboardScreensTest, EscPausesEscOrEnterResumesAndTheMenuButtonIsReachedByKeys) {
    Press(Key::Enter, std::nullopt, OPENED);
    ASSERT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    UIPPause& pause = *game.Entity<UIPPause>();
    for (const Key resume : {Key::Escape, Key::Enter}) {
        Press(Key::Escape);
        ASSERT_TRUE(pause.IsOpen.Value());
        EXPECT_EQ(Focused(), "ResumeButton");
        Press(resume);
        EXPECT_FALSE(pause.IsOpen.Value()) << static_cast<int>(resume);
        EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
        EXPECT_EQ(Ring(), "") << "the round has the keys again";
    }
    Press(Key::Escape);
    Press(Key::Down);
    EXPECT_EQ(Focused(), "MenuButton");
    Press(Key::Enter, std::nullopt, OPENED);
    EXPECT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
}

TEST_F(KeyboardScreensTest, AControllerPlaysTheScreensAndTheRoundAsTheKeysDo) {
    using Engine::ControllerButton;
    Controller(ControllerButton::A, OPENED);
    ASSERT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    Controller(ControllerButton::Start);
    ASSERT_TRUE(game.Entity<UIPPause>()->IsOpen.Value());
    Controller(ControllerButton::B);
    ASSERT_FALSE(game.Entity<UIPPause>()->IsOpen.Value());
    Controller(ControllerButton::RightShoulder);
    EXPECT_NE(SelectedCell(), (Int2{-1, -1})) << "the shoulder selected level 1's cube";
    Controller(ControllerButton::DpadUp, 2.f + OPENED);
    ASSERT_TRUE(game.Entity<UIWRoundEnd>()->IsOpen.Value()) << "the roll up won";
    Controller(ControllerButton::A, OPENED);
    EXPECT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_EQ(data->Level.Value(), 1);
}

TEST_F(KeyboardScreensTest, AHeldStickStepsOnThroughAMenuButRollsTheCubeOnce) {
    Press(Key::Up);
    ASSERT_EQ(Focused(), "_settingsButton");
    HoldStick({0.f, 1.f}, 0.6f);
    EXPECT_EQ(Focused(), "_levelsButton") << "the held stick's repeat went on past play";

    Progress(1); // level 1 done: play opens level 2
    Press(Key::Up);
    Press(Key::Enter, std::nullopt, OPENED);
    ASSERT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    ASSERT_EQ(LevelName(), "Level_02");
    Press(Key::Tab);
    const Int2 start = SelectedCell();
    ASSERT_EQ(start, (Int2{0, 0}));
    // The cube has room for two rolls up (and one does not win); held for seconds, the stick
    // rolls it once.
    HoldStick({0.f, -1.f}, 3.f);
    EXPECT_EQ(game.Level().Moves.Value(), 1);
    EXPECT_EQ(SelectedCell(), start + Int2::up);
    EXPECT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value()) << "the round goes on";
}

} // namespace
