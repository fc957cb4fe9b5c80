// The player's round controls on the whole game with the real UI: the gameplay window's undo,
// redo and hint buttons and its "moves / par" label, the warning of a round that cannot be won any
// more, the stars and best result of a won round, the keyboard that plays only during rounds, and
// the pause panel Esc opens.
// Rolls are made with pointer drags, buttons pressed with taps, keys with key presses.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/services/EventAnalytics.h"

#include "game/Events.h"
#include "game/configs/LevelInMenu.h"
#include "game/data_containers/LevelData.h"
#include "game/systems/ESRollingCubeBehaviour.h"
#include "game/ui/UIPPause.h"
#include "game/ui/UIPQuit.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"
#include "game/utilities/LevelSolver.h"

#include "tests/support/game/WholeGameTest.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::Events;
using Quillmoor::Utilities::LevelMove;
using namespace Quillmoor::UI;

// Each path is resolved inside the window type given as the template argument of the host call, so
// a path says nothing about its window: those down to UNWINNABLE are looked up in UIWGameplay.
constexpr const char* UNDO = "SafeArea/UndoButton";
constexpr const char* REDO = "SafeArea/RedoButton";
constexpr const char* RESET = "SafeArea/ResetButton";
constexpr const char* HINT = "SafeArea/HintButton";
constexpr const char* MOVES = "SafeArea/Moves/Count";
constexpr const char* UNWINNABLE = "SafeArea/Unwinnable";
// Looked up in UIWRoundEnd, not in the gameplay window.
constexpr const char* STARS = "SafeArea/Card/WinVariant/Stars/Star";

// Level_02: one cube on (0,0) of a 3 x 3 board, won in two rolls (its par), up then right; up
// and down again is a detour of two rolls that ends where it began.
constexpr LevelMove AWAY{{0, 0}, Int2::up};
// A move names the cell the cube stands on before the roll. AWAY takes the cube from (0,0) to
// (0,1), so BACK and WIN, which both start on (0,1), are playable only straight after an AWAY.
constexpr LevelMove BACK{{0, 1}, Int2::down};
constexpr LevelMove WIN{{0, 1}, Int2::right};

// Gives the tests below a launch of the two-roll level and short forms for the gameplay window's
// buttons, label and keys. Level_02 is used where a test needs a roll that does not end the round.
class RoundControlsTest : public Testing::WholeGameTest {
protected:
    /// Launches a round on the second level, which the round loads itself.
    void LaunchLevelTwo() {
        // With no level standing behind the menu the round has to load one itself, and it loads
        // the one that Progress chose; both settings must therefore come before Launch.
        Quillmoor::Configs::LevelInMenu::Enabled = false;
        // Progress counts from zero, so 1 is the second level.
        Progress(1);
        Launch();
        // Guards the moves above, which fit this board only. A failing ASSERT returns from this
        // helper alone; the calling test carries on with the failure recorded.
        ASSERT_EQ(Level().Description.name, "Level_02");
    }
    Engine::SceneObject& Part(const char* path) { return game.Part<UIWGameplay>(path); }
    void Tap(const char* path) {
        game.TapOn<UIWGameplay>(path);
        game.Wait(1.f); // what it started (an undo's roll back, a redone roll) plays out
    }
    std::string MovesText() { return game.TextOf<UIWGameplay>(MOVES); }
    Quillmoor::DataContainers::LevelData& Level() { return game.Level(); }
    void Press(Engine::Key key) { game.PressKey(key, 1.f); }
};

// Follows the label through 0, 1, 0, 1, 3 and 0 rolls. An undo moves the turn from PlayerTurns to
// UndoneTurns and a redo brings it back, and the label's first number keeps to the size of
// PlayerTurns.
TEST_F(RoundControlsTest, UndoAndRedoTapsTakeTheRollBackAndMakeItAgainAndTheMovesLabelFollows) {
    LaunchLevelTwo();
    ASSERT_EQ(Level().Par(), 2);
    EXPECT_EQ(MovesText(), "0 / 2");
    // Roll gives true when its moves win the round. One roll of the two needed must give false,
    // otherwise the round would be over and the undo below would have nothing to act on.
    ASSERT_FALSE(game.Roll({AWAY}));
    EXPECT_EQ(MovesText(), "1 / 2");
    Tap(UNDO);
    EXPECT_TRUE(Level().PlayerTurns.empty());
    EXPECT_EQ(Level().UndoneTurns.size(), 1u);
    EXPECT_EQ(MovesText(), "0 / 2");
    Tap(REDO);
    EXPECT_EQ(Level().PlayerTurns.size(), 1u);
    EXPECT_EQ(MovesText(), "1 / 2");
    // The redo left the cube on (0,1), so the detour begins with BACK. One turn plus these two
    // makes 3, one more than the par of 2.
    ASSERT_FALSE(game.Roll({BACK, AWAY}));
    EXPECT_EQ(MovesText(), "3 / 2") << "past par the label keeps counting";
    game.Wait(0.5f); // the reset button counts a burst once
    Tap(RESET);
    EXPECT_EQ(MovesText(), "0 / 2");
}

// Raises the warning by event while the round can in fact still be won, so the checks concern only
// what shows and hides it, not how a dead end is recognised.
TEST_F(RoundControlsTest, TheWarningOfARoundThatCannotBeWonStaysUntilAnUndoOrAReset) {
    LaunchLevelTwo();
    // Declared before the subscription: locals are destroyed in reverse order, so the counter is
    // still there for as long as the callback that refers to it.
    int hints = 0;
    Engine::Disposable onHint = Events::HintRequested.Subscribe([&hints] { ++hints; });
    Tap(HINT);
    game.Wait(0.5f);
    EXPECT_EQ(hints, 1);
    EXPECT_FALSE(Part(UNWINNABLE).IsActiveSelf()) << "the level can be won";
    // Each pass shows the warning, makes one roll and leaves by one of the two ways. Undo and
    // reset both put the cube back on (0,0), which is what lets the second pass play AWAY again.
    for (const char* wayOn : {UNDO, RESET}) {
        Events::LevelUnwinnable.Execute();
        EXPECT_TRUE(Part(UNWINNABLE).IsActiveSelf());
        game.Roll({AWAY});
        EXPECT_TRUE(Part(UNWINNABLE).IsActiveSelf()) << "another roll does not take it away";
        game.Wait(0.5f);
        Tap(wayOn);
        EXPECT_FALSE(Part(UNWINNABLE).IsActiveSelf()) << wayOn;
    }
}

// Taps the buttons in the gap between the winning roll and the round-end window, when they are
// still on screen.
TEST_F(RoundControlsTest, TheRoundButtonsStopOnceTheRoundHasFinished) {
    Launch();
    // One counter serves all three events, so a single request from any of the buttons fails the
    // test.
    int requests = 0;
    Engine::Disposable onUndo = Events::UndoRequested.Subscribe([&requests] { ++requests; });
    Engine::Disposable onRedo = Events::RedoRequested.Subscribe([&requests] { ++requests; });
    Engine::Disposable onHint = Events::HintRequested.Subscribe([&requests] { ++requests; });
    // The solver supplies the winning rolls of the first level, so they are not written out here.
    // There is one of them, as the turn count at the end confirms.
    ASSERT_TRUE(game.Roll({Quillmoor::Utilities::LevelSolver::Solve(Level().Description)->moves}));
    // During the pause before the round-end window the gameplay window is still up.
    ASSERT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    for (const char* button : {UNDO, REDO, HINT}) {
        game.TapOn<UIWGameplay>(button);
    }
    // The won round has one turn that could be undone, so zero requests means the buttons are off
    // and not that they had nothing to do.
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(Level().PlayerTurns.size(), 1u);
}

// One way to win Level_02. The detour is played before AWAY and WIN, so it must end with the cube
// back on (0,0).
struct StarsCase {
    std::vector<LevelMove> detour;
    // Must equal the detour's length plus 2; it is compared with the stored best and also names
    // the test.
    int32_t moves;
    const char* stars;
};

// Printed by value: the default print is the case's bytes, whose vector pointer would give the
// test a new name on every run.
void PrintTo(const StarsCase& c, std::ostream* out) {
    *out << c.moves << " moves, " << c.stars;
}

// WithParamInterface adds only the parameter and no second test base, which is how the helpers of
// RoundControlsTest stay usable in a TEST_P.
class RoundEndStarsTest : public RoundControlsTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(RoundEndStarsTest, AWonRoundShowsTheStarsOfItsRollsAndKeepsThemAsTheLevelsBest) {
    const StarsCase& c = GetParam();
    // 0 stands for no best result yet, so the value checked at the end can only come from this
    // round.
    ASSERT_EQ(data->BestMoves("Level_02"), 0);
    LaunchLevelTwo();
    // A copy, because GetParam returns a const reference and the two winning rolls are appended.
    std::vector<LevelMove> moves = c.detour;
    moves.push_back(AWAY);
    moves.push_back(WIN);
    ASSERT_TRUE(game.Roll(moves));
    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWRoundEnd>()->IsOpen.Value());
    EXPECT_EQ(game.StarsOf<UIWRoundEnd>(STARS), c.stars);
    EXPECT_EQ(data->BestMoves("Level_02"), c.moves);
}

// With a par of 2, winning in 2 rolls gives three stars, in 4 two and in 6 one. Each AWAY and BACK
// pair adds two rolls without changing the position.
INSTANTIATE_TEST_SUITE_P(Wins, RoundEndStarsTest,
                         ::testing::Values(StarsCase{{}, 2, "EEE"}, StarsCase{{AWAY, BACK}, 4, "EE-"},
                                           StarsCase{{AWAY, BACK, AWAY, BACK}, 6, "E--"}),
                         [](const ::testing::TestParamInfo<StarsCase>& param) {
                             // Names such as 4Moves. GoogleTest needs them unique within the
                             // suite, so no two cases may share a move count.
                             return std::to_string(param.param.moves) + "Moves";
                         });

// One roll is made before the loss, so there is a count above 0 that would show up if a lost round
// were stored.
TEST_F(RoundControlsTest, ALostRoundKeepsNoBest) {
    LaunchLevelTwo();
    ASSERT_FALSE(game.Roll({AWAY}));
    Events::LoseConditionReached.Execute();
    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWRoundEnd>()->IsOpen.Value());
    EXPECT_EQ(data->BestMoves("Level_02"), 0);
}

// Presses the same keys on the main menu, in a round and on the round-end window. Tab selects a
// cube, the arrows roll it, Z undoes and H asks for a hint.
TEST_F(RoundControlsTest, TheKeysPlayOnlyWhileARoundRuns) {
    using Quillmoor::Systems::ESRollingCubeBehaviour;
    Press(Engine::Key::Tab);
    Press(Engine::Key::Down);
    EXPECT_EQ(ESRollingCubeBehaviour::SelectedCube(), nullptr) << "behind the main menu";
    EXPECT_TRUE(Level().PlayerTurns.empty());

    // The first level: its one cube wins with one roll up.
    Launch();
    Press(Engine::Key::Tab);
    EXPECT_NE(ESRollingCubeBehaviour::SelectedCube(), nullptr) << "from the round's start";
    Press(Engine::Key::Up);
    EXPECT_EQ(Level().PlayerTurns.size(), 1u);

    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWRoundEnd>()->IsOpen.Value()) << "the roll won";
    Press(Engine::Key::Z);
    // The winning turn is still in the list, so an undo that got through would bring the size to
    // 0.
    EXPECT_EQ(Level().PlayerTurns.size(), 1u) << "no undo on the round-end window";
    int hints = 0;
    Engine::Disposable onHint = Events::HintRequested.Subscribe([&hints] { ++hints; });
    Press(Engine::Key::H);
    EXPECT_EQ(hints, 0);
}

// These two are looked up in UIPPause.
constexpr const char* RESUME = "SafeArea/Card/ResumeButton";
constexpr const char* MENU = "SafeArea/Card/MenuButton";

TEST_F(RoundControlsTest, EscPausesTheRoundWithTheTimeStoppedAndResumePlaysOn) {
    LaunchLevelTwo();
    Press(Engine::Key::Escape);
    ASSERT_TRUE(game.Entity<UIPPause>()->IsOpen.Value());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    // Up is a legal roll from (0,0), so an empty turn list means the key was held back, not that
    // the board refused the move.
    Press(Engine::Key::Up);
    Press(Engine::Key::Up);
    EXPECT_TRUE(Level().PlayerTurns.empty()) << "the keys wait while paused";
    int resets = 0;
    Engine::Disposable onReset = Events::LevelReset.Subscribe([&resets] { ++resets; });
    game.TapOn<UIWGameplay>(RESET);
    EXPECT_EQ(resets, 0) << "the panel's sheet takes the tap";
    game.TapOn<UIPPause>(RESUME);
    game.Wait(1.f);
    EXPECT_FALSE(game.Entity<UIPPause>()->IsOpen.Value());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    EXPECT_TRUE(game.Entity<UIWGameplay>()->IsOpen.Value());
    // AWAY fits only a cube still on (0,0), so this also shows that the presses made during the
    // pause were not kept for later.
    ASSERT_FALSE(game.Roll({AWAY}));
    EXPECT_EQ(MovesText(), "1 / 2") << "the round plays on";
}

TEST_F(RoundControlsTest, LeavingAPausedRoundForTheMenuEndsNoRoundAfterwards) {
    std::vector<bool> results;
    Engine::Disposable onFinish = Events::RoundFinished.Subscribe([&results](bool won) { results.push_back(won); });
    Launch();
    Press(Engine::Key::Escape);
    game.TapOn<UIPPause>(MENU);
    game.Wait(OPENED);
    ASSERT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    EXPECT_FALSE(game.Entity<UIPPause>()->IsOpen.Value());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    // Raised with no round running. A binding left over from the abandoned round would turn either
    // event into a RoundFinished and so into an entry in results.
    Events::WinConditionReached.Execute();
    Events::LoseConditionReached.Execute();
    game.Wait(OPENED);
    EXPECT_TRUE(results.empty()) << "the left round's bindings are gone";
    EXPECT_TRUE(game.Entity<UIWMain>()->IsOpen.Value());
    Press(Engine::Key::Tab);
    EXPECT_EQ(Quillmoor::Systems::ESRollingCubeBehaviour::SelectedCube(), nullptr) << "no keys behind the menu";
    Press(Engine::Key::Escape);
    EXPECT_FALSE(game.Entity<UIPPause>()->IsOpen.Value());
    EXPECT_TRUE(game.Entity<UIPQuit>()->IsOpen.Value()) << "on the menu Esc asks to quit instead";
    Press(Engine::Key::Escape);
    ASSERT_FALSE(game.Entity<UIPQuit>()->IsOpen.Value());

    Launch();
    Events::WinConditionReached.Execute();
    game.Wait(OPENED);
    // Exactly one entry: a second would mean that the first round's binding answered as well.
    EXPECT_EQ(results, std::vector<bool>{true}) << "the next round binds its own";
}

// Checks the events sent when a round is left from the pause panel: first level_finish with its
// full parameters, then level_result.
TEST_F(RoundControlsTest, LeavingAPausedRoundForTheMenuReportsTheLeftRound) {
    float startedAt = -1.f;
    Engine::Disposable onStart =
        Events::RoundStarted.Subscribe([&startedAt] { startedAt = Engine::Time::ScaledTime(); });
    LaunchLevelTwo();
    game.Wait(3.f);
    Press(Engine::Key::Escape);
    // The game's time stands while paused: the round's seconds end here.
    const int32_t seconds = static_cast<int32_t>(Engine::Time::ScaledTime() - startedAt);
    ASSERT_GE(seconds, 3);
    // The event list keeps growing, so the new events are found by the size noted before the tap
    // and not from the front.
    const auto& events = Engine::EventAnalytics::Headless().Events();
    const size_t before = events.size();
    game.TapOn<UIPPause>(MENU);
    game.Wait(OPENED);
    ASSERT_EQ(events.size(), before + 2);
    // The whole set is compared, so an added or missing parameter fails too. level_number counts
    // from one: Progress(1) gives 2. The time is cut to whole seconds, so 3.4 s is reported as 3.
    const Engine::AnalyticsParameters finish{{"level_number", 2},
                                             {"level_name", std::string("Level_02")},
                                             {"level_count", data->GamesPlayed.Value()},
                                             {"level_diff", 0},
                                             {"level_loop", 0},
                                             {"level_random", false},
                                             {"result", std::string("leaveToMenu")},
                                             {"time", seconds}};
    EXPECT_EQ(events[before].name, "level_finish");
    EXPECT_EQ(events[before].parameters, finish) << "the whole seconds of the round, pause excluded";
    EXPECT_EQ(events[before + 1].name, "level_result");
}

} // namespace
