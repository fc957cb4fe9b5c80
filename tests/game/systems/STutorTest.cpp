/*
 * Drives the tutorial through the running game, with taps, drags and round events, and checks when
 * the finger appears, where it points and what makes the lesson advance, fall back or stop. A
 * round start brings the finger up after a delay. The first step ends with a tap on the cube or a
 * roll, the second is completed by a roll, and completion is stored so that later rounds and
 * launches show nothing. The last tests run the finger panel's own move and fade routines
 * directly. Positions are compared in screen pixels and delays in real seconds.
 */
#include <optional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/FrameRoutineRunner.h"

#include "game/Events.h"
#include "game/app_managers/MData.h"
#include "game/systems/STutor.h"
#include "game/ui/UIPTutorFinger.h"

#include "tests/support/TempDirectory.h"
#include "tests/support/game/GameHost.h"

namespace {

using Quillmoor::Systems::STutor;
using Quillmoor::UI::UIPTutorFinger;
using Testing::GameHost;

constexpr float FRAME = Testing::EngineHost::DEFAULT_FRAME_TIME;
// Screen pixels between where the finger is and where it should be.
constexpr float PIXELS = 1.f;

// The whole game on a player store in the test's folder, a new player's at first, started up with
// level 1 behind the menu and the fade overlay gone. Rounds start when a test fires the round
// start. No character walks, so each flick rolls the cube at once.
class STutorTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    /// Boots the game on the folder's store, after ending the one running if there is one, as a
    /// restart does (without the save at exit).
    void Start() {
        // The running game is destroyed before the next one opens the same folder. The finger and
        // data pointers led into it, so they are looked up again below; a pointer a test took from
        // the old game must not be used after this.
        game.reset();
        game.emplace(GameHost::Options{.dataDir = folder.Path(), .debug = false, .withCharacter = false});
        finger = game->Entity<UIPTutorFinger>();
        data = game->Manager<Quillmoor::AppManagers::MData>();
        ASSERT_NE(finger, nullptr);
        ASSERT_NE(data, nullptr);
    }

    bool FingerShown() const { return finger->IsOpen.Value(); }
    /// Steps until the finger panel is shown; the real seconds that took.
    double SecondsUntilShown(int maxFrames = 200) {
        // Real time is used so that the measurement also holds while the game's time scale is
        // zero.
        const double start = Engine::Time::RealtimeSinceStartup();
        EXPECT_TRUE(game->WaitUntilOpen<UIPTutorFinger>(maxFrames));
        return Engine::Time::RealtimeSinceStartup() - start;
    }
    /// A quick drag from the cube along `screenDirection`.
    void FlickCube(glm::vec2 screenDirection) {
        // The cube is looked up on the screen at each call, because an earlier roll may have moved
        // it. The drag then covers 60 pixels in the given direction.
        const glm::vec2 from = GameHost::FirstCubeOnScreen();
        game->Host().Drag(from, from + screenDirection * 60.f, 4);
        game->Host().Step(60); // the roll plays
    }

    // Declared before the game and therefore destroyed after it, so the folder outlives the store
    // that is open in it.
    Testing::TempDirectory folder;
    std::optional<GameHost> game;
    UIPTutorFinger* finger = nullptr;
    Quillmoor::AppManagers::MData* data = nullptr;
};

TEST_F(STutorTest, OnAFreshInstallationTheFingerShowsAfterTheRoundStartAndGrowsInOverTheFirstCube) {
    ASSERT_FALSE(data->TutorialCompleted.Value());
    EXPECT_FALSE(FingerShown());
    Quillmoor::Events::RoundStarted.Execute();

    const double shownAfter = SecondsUntilShown();
    EXPECT_GE(shownAfter, STutor::APPEAR_DELAY);
    // The finger can only appear on a frame, so it may come slightly later than the exact delay;
    // two and a half frames are allowed for that.
    EXPECT_LT(shownAfter, STutor::APPEAR_DELAY + 2.5 * FRAME);
    EXPECT_LT(finger->Finger().Scale(), 0.05f) << "it starts from nothing";
    game->Wait(0.2f);
    EXPECT_GT(finger->Finger().Scale(), 0.3f);
    EXPECT_LT(finger->Finger().Scale(), 1.f);
    game->Wait(0.2f);
    // Exact equality: the growth has to end on 1 itself and not merely come close to it.
    EXPECT_EQ(finger->Finger().Scale(), 1.f);
    EXPECT_NEAR(glm::distance(game->TutorFingerOnScreen(), GameHost::FirstCubeOnScreen()), 0.f, PIXELS);
}

TEST_F(STutorTest, ARollDuringTheSelectionStepGoesToTheFlickStepAndASecondRollCompletesTheTutorial) {
    Quillmoor::Events::RoundStarted.Execute();
    SecondsUntilShown();

    FlickCube({0.f, 1.f});
    EXPECT_FALSE(FingerShown()) << "hidden when the step ends";
    EXPECT_FALSE(data->TutorialCompleted.Value());
    SecondsUntilShown();
    game->Wait(0.4f);
    // The expected point is worked out after the roll, from the cube's new place, and lies
    // FLICK_START_DEPTH lower in the world.
    const glm::vec2 flickStart = GameHost::FirstCubeOnScreen(-STutor::FLICK_START_DEPTH * glm::vec3(0, 1, 0));
    EXPECT_NEAR(glm::distance(game->TutorFingerOnScreen(), flickStart), 0.f, PIXELS)
        << "the flick starts below the cube";

    // The opposite flick takes the cube back to the cell it has just left, which is sure to be
    // free, so this roll cannot be blocked.
    FlickCube({0.f, -1.f});
    EXPECT_TRUE(data->TutorialCompleted.Value());
    EXPECT_FALSE(FingerShown());
    game->Wait(3.f);
    EXPECT_FALSE(FingerShown());
    Quillmoor::Events::RoundStarted.Execute();
    game->Wait(3.f);
    EXPECT_FALSE(FingerShown()) << "a later round start finds the tutorial done";
}

TEST_F(STutorTest, ATapOnEmptySpaceDuringTheFlickStepGoesBackToTheTappingAnimation) {
    Quillmoor::Events::RoundStarted.Execute();
    SecondsUntilShown();
    game->Host().Tap(GameHost::FirstCubeOnScreen()); // the selection step ends with a tap on the cube as well
    SecondsUntilShown();
    game->Wait(0.4f);
    ASSERT_GT(glm::distance(game->TutorFingerOnScreen(), GameHost::FirstCubeOnScreen()), 10.f)
        << "flicking, away from the cube";

    // The point must be off the cube, since a tap on the cube belongs to the lesson and would not
    // send it back.
    game->Host().Tap({30.f, 30.f});
    EXPECT_FALSE(FingerShown());
    SecondsUntilShown();
    game->Wait(0.4f);
    EXPECT_NEAR(glm::distance(game->TutorFingerOnScreen(), GameHost::FirstCubeOnScreen()), 0.f, PIXELS)
        << "tapping on the cube";
    EXPECT_FALSE(data->TutorialCompleted.Value());
}

TEST_F(STutorTest, ARoundEndedBeforeTheTaughtRollTakesTheFingerAwayAndTheNextRoundTeachesAgain) {
    Quillmoor::Events::RoundStarted.Execute();
    SecondsUntilShown();
    // The round ends before any roll, so the lesson is interrupted, not completed, and has to
    // begin again with the next round.
    Quillmoor::Events::RoundFinished.Execute(false);
    game->Wait(1.f);
    EXPECT_FALSE(FingerShown()) << "not over the round-end window";
    EXPECT_FALSE(data->TutorialCompleted.Value());
    Quillmoor::Events::RoundStarted.Execute();
    SecondsUntilShown();
    EXPECT_TRUE(FingerShown());
}

TEST_F(STutorTest, AfterCompletionARestartOnTheSameDataShowsNoFinger) {
    Quillmoor::Events::RoundStarted.Execute();
    SecondsUntilShown();
    FlickCube({0.f, 1.f});
    SecondsUntilShown();
    FlickCube({0.f, -1.f});
    ASSERT_TRUE(data->TutorialCompleted.Value());
    // No save at quit: the flag must already be on disk.
    Start();
    EXPECT_TRUE(data->TutorialCompleted.Value());
    Quillmoor::Events::RoundStarted.Execute();
    game->Wait(3.f);
    EXPECT_FALSE(FingerShown());
    // Showing the finger starts it near zero size, so a scale still at 1 is a sign that the
    // animation never began.
    EXPECT_EQ(finger->Finger().Scale(), 1.f) << "never animated";
}

TEST_F(STutorTest, WithTheGamePausedTheFingerStillAnimates) {
    // With the time scale at zero, a delay or growth measured in game time would never end; both
    // have to follow real time.
    Engine::Time::SetTimeScale(0.f);
    Quillmoor::Events::RoundStarted.Execute();
    const double shownAfter = SecondsUntilShown();
    EXPECT_LT(shownAfter, STutor::APPEAR_DELAY + 2.5 * FRAME);
    game->Wait(0.4f);
    EXPECT_EQ(finger->Finger().Scale(), 1.f);
}

TEST_F(STutorTest, FingerMovesToASceneObjectFollowOnlyWhenTheyTakeTime) {
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    // With no duration the finger is placed once and stays there. With 0.3 seconds it ends on the
    // target's new place if it follows a moving target, and on the old one if it does not.
    const struct {
        float duration;
        bool movingTarget;
        bool endsOnTheMovedTarget;
    } cases[] = {{0.f, true, false}, {0.3f, true, true}, {0.3f, false, false}};
    for (const auto& row : cases) {
        target->GetTransform().SetPosition({0.f, 0.f, 0.f});
        const glm::vec2 before = finger->ScreenPositionOf({0.f, 0.f, 0.f});
        Engine::RoutineHandle move = Engine::StartRoutine(
            *finger, finger->Move(Engine::Ref<Engine::SceneObject>(target), row.duration, row.movingTarget));
        // The routine runs up to its first wait as soon as it is started, so a move without a
        // duration is over before the target is shifted below.
        if (row.duration == 0.f) {
            EXPECT_FALSE(move.IsRunning()) << "placed at once";
        }
        target->GetTransform().SetPosition({1.f, 0.f, 1.f});
        game->Wait(0.5f);
        const glm::vec2 after = finger->ScreenPositionOf({1.f, 0.f, 1.f});
        // The two places must lie clearly apart on the screen, or the comparison below could not
        // tell following from staying.
        ASSERT_GT(glm::distance(before, after), 10.f);
        EXPECT_EQ(finger->Finger().Position(), row.endsOnTheMovedTarget ? after : before)
            << "duration " << row.duration << ", moving target " << row.movingTarget;
    }
}

TEST_F(STutorTest, FadeWithoutADurationTakesHalfASecond) {
    finger->Finger().SetAlpha(1.f);
    Engine::RoutineHandle fade = Engine::StartRoutine(*finger, finger->Fade(0.2f));
    game->Wait(0.25f);
    EXPECT_GT(finger->Finger().Alpha(), 0.2f);
    EXPECT_LT(finger->Finger().Alpha(), 1.f);
    EXPECT_NEAR(finger->Finger().image2->GetColor().a, finger->Finger().Alpha(), 1e-6f) << "both images";
    // A quarter of a second has already been waited, so the fade began that much earlier; the
    // whole length is measured from there.
    const double start = Engine::Time::RealtimeSinceStartup() - 0.25;
    // The loop waits for exactly 0.2, so the fade has to finish by setting its target value;
    // ending a rounding error away would run out the 60 frames and fail.
    ASSERT_TRUE(game->Host().RunUntil([&] { return finger->Finger().Alpha() == 0.2f; }, 60));
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup() - start, UIPTutorFinger::DEFAULT_FADE_DURATION, 1.5 * FRAME);
}

} // namespace
