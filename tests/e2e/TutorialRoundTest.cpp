// The first-run tutorial on the whole game, through pointer input only: a new player taps play,
// the finger appears over the first cube, the player taps where it points and then flicks the way
// it shows (after a tap on empty space has brought the tapping back once); that roll completes
// the tutorial, saved at once, and wins level 1. The next start on the same data
// folder shows no finger at the round start.
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/data/SqlitePreferenceStore.h"

#include "game/Events.h"
#include "game/app_core/SolutionPlayback.h"
#include "game/app_managers/MData.h"
#include "game/systems/STutor.h"
#include "game/ui/UIPTutorFinger.h"
#include "game/ui/UIWRoundEnd.h"

#include "tests/support/TempDirectory.h"
#include "tests/support/game/GameHost.h"

namespace {

using Quillmoor::AppManagers::MData;
using Quillmoor::Systems::STutor;
using Quillmoor::UI::UIPTutorFinger;

constexpr double FRAME = Testing::EngineHost::DEFAULT_FRAME_TIME;
// Screen pixels between where the finger is and where it should be.
constexpr float PIXELS = 1.f;

/// Taps play and steps until the round has started; the real time it started at, or a negative
/// time when it did not.
double StartRound(Testing::GameHost& game) {
    double startedAt = -1.;
    Engine::Disposable started =
        Quillmoor::Events::RoundStarted.Subscribe([&startedAt] { startedAt = Engine::Time::RealtimeSinceStartup(); });
    EXPECT_TRUE(game.TapPlay());
    game.Host().RunUntil([&startedAt] { return startedAt >= 0.; }, 300);
    return startedAt;
}

/// Waits for the finger of the selection step to have grown in, checks that it is over the first
/// cube, taps there and checks that this ended the step.
void TapWhereTheFingerPoints(Testing::GameHost& game, const UIPTutorFinger& finger) {
    game.Wait(0.4f);
    EXPECT_EQ(finger.Finger().Scale(), 1.f);
    EXPECT_NEAR(glm::distance(game.TutorFingerOnScreen(), Testing::GameHost::FirstCubeOnScreen()), 0.f, PIXELS)
        << "over the cube";
    game.Host().Tap(game.TutorFingerOnScreen());
    game.Wait(0.1f);
    EXPECT_FALSE(finger.IsOpen.Value()) << "the selection step has ended";
    EXPECT_FALSE(game.Manager<MData>()->TutorialCompleted.Value());
}

/// Where the finger of the flick step presses and where it lets go.
struct Flick {
    glm::vec2 pressed;
    glm::vec2 released;
};

/// Waits for the flick step's finger and watches one flick of it: it presses below the cube and
/// slides towards it.
Flick WatchFlick(Testing::GameHost& game) {
    EXPECT_TRUE(game.WaitUntilOpen<UIPTutorFinger>(120));
    game.Wait(0.4f);
    const glm::vec2 pressed = game.TutorFingerOnScreen();
    game.Wait(0.75f);
    const glm::vec2 released = game.TutorFingerOnScreen();
    EXPECT_GT(glm::distance(pressed, released), 10.f) << "the finger shows a flick";
    EXPECT_GT(glm::distance(pressed, Testing::GameHost::FirstCubeOnScreen()),
              glm::distance(released, Testing::GameHost::FirstCubeOnScreen()))
        << "towards the cube";
    return {pressed, released};
}

TEST(TutorialRoundTest, ANewPlayerFollowsTheFingerThroughLevelOneAndTheNextStartShowsNoFinger) {
    Testing::TempDirectory folder;
    {
        Testing::GameHost game(folder.Path());
        auto* finger = game.Entity<UIPTutorFinger>();
        ASSERT_NE(finger, nullptr);
        ASSERT_FALSE(game.Manager<MData>()->TutorialCompleted.Value());
        EXPECT_FALSE(finger->IsOpen.Value()) << "no finger over the menu";

        const double startedAt = StartRound(game);
        ASSERT_GE(startedAt, 0.);
        ASSERT_TRUE(game.WaitUntilOpen<UIPTutorFinger>(120));
        const double shownAfter = Engine::Time::RealtimeSinceStartup() - startedAt;
        EXPECT_GE(shownAfter, STutor::APPEAR_DELAY);
        EXPECT_LT(shownAfter, STutor::APPEAR_DELAY + 2.5 * FRAME);
        EXPECT_LT(finger->Finger().Scale(), 0.05f) << "it grows in from nothing";
        TapWhereTheFingerPoints(game, *finger);

        // A tap on empty space, where the flick begins, goes back to the tapping.
        const Flick shown = WatchFlick(game);
        game.Host().Tap(shown.pressed);
        game.Wait(0.1f);
        EXPECT_FALSE(finger->IsOpen.Value()) << "the flick step has ended";
        ASSERT_TRUE(game.WaitUntilOpen<UIPTutorFinger>(120));
        TapWhereTheFingerPoints(game, *finger);

        const auto [pressed, released] = WatchFlick(game);
        const glm::vec2 way = glm::normalize(released - pressed);
        game.Host().Drag(pressed, pressed + way * Quillmoor::AppCore::SolutionPlayback::FLICK_PIXELS,
                         Quillmoor::AppCore::SolutionPlayback::FLICK_MOVES);
        // The roll ends the tutorial when it has played.
        EXPECT_TRUE(game.Host().RunUntil([&] { return game.Manager<MData>()->TutorialCompleted.Value(); }, 120));
        EXPECT_FALSE(finger->IsOpen.Value()) << "hidden when the tutorial ends";
        {
            const Engine::SqlitePreferenceStore store(folder / Engine::SqlitePreferenceStore::FILE_NAME);
            EXPECT_EQ(store.GetInt(MData::TUTORIAL_COMPLETED_KEY, 0), 1) << "saved at once";
        }

        // Level 1 takes the one roll the finger shows: the round is won with it.
        ASSERT_NE(game.Entity<Quillmoor::UI::UIWRoundEnd>(), nullptr);
        EXPECT_TRUE(game.WaitUntilOpen<Quillmoor::UI::UIWRoundEnd>(600));
        EXPECT_EQ(game.Manager<MData>()->Level.Value(), 1);
        bool fingerAgain = false;
        game.Wait(2.f, [&] { fingerAgain = fingerAgain || finger->IsOpen.Value(); });
        EXPECT_FALSE(fingerAgain);
        game.Quit();
    }
    Testing::GameHost again(folder.Path());
    EXPECT_TRUE(again.Manager<MData>()->TutorialCompleted.Value());
    auto* finger = again.Entity<UIPTutorFinger>();
    ASSERT_NE(finger, nullptr);
    ASSERT_GE(StartRound(again), 0.);
    bool shown = false;
    again.Wait(3.f, [&] { shown = shown || finger->IsOpen.Value(); });
    EXPECT_FALSE(shown) << "the tutorial was completed before";
}

} // namespace
