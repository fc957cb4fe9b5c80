#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "engine/data/SqlitePreferenceStore.h"
#include "engine/reactive/FrameRoutineRunner.h"
#include "engine/render/Camera.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/Events.h"
#include "game/app_core/AppCore.h"
#include "game/app_core/GameScenes.h"
#include "game/app_managers/MData.h"
#include "game/components/CRollingCube.h"
#include "game/systems/STutor.h"
#include "game/ui/UIPTutorFinger.h"

#include "tests/support/EngineHost.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using Bramblekit::Core::ManagersCore::Managers;
using Quillmoor::Systems::STutor;
using Quillmoor::UI::UIPTutorFinger;

constexpr float FRAME = 1.f / 60.f;
// Screen pixels between where the finger is and where it should be.
constexpr float PIXELS = 1.f;

// The game from its start scene on a player store in `folder`, started up with level 1 behind
// the menu and the fade overlay gone. Rounds start when a test fires the round start.
class TutorialGame {
public:
    explicit TutorialGame(const std::filesystem::path& folder) {
        Engine::Preferences::SetCurrent(std::make_unique<Engine::SqlitePreferenceStore>(folder / "prefs.sqlite3"));
        Testing::LoadRequiredConfigAssets();
        Quillmoor::AppCore::GameScenes::Register(host.Runtime().Scenes());
        host.Runtime().Scenes().LoadScene(Quillmoor::AppCore::GameScenes::START_SCENE);
        EXPECT_TRUE(host.RunUntil([] { return Quillmoor::AppCore::AppCore::AppInitialized().Value(); }, 30));
        host.Step(70); // the overlay fades out over a second; the camera settles
        finger = Managers::Resolve<Bramblekit::Core::UI::Manager::UIManager>()->ResolveUIEntity<UIPTutorFinger>();
        EXPECT_NE(finger, nullptr);
        data = Managers::Resolve<Quillmoor::AppManagers::MData>();
    }

    Quillmoor::Components::CRollingCube& Cube() const {
        return *Quillmoor::Components::CRollingCube::GetAllComponents()[0];
    }
    glm::vec2 CubeOnScreen() const {
        return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(Cube().OffsetTrans->GetTransform().GetPosition()));
    }
    /// Where the finger's centre is drawn, in screen pixels.
    glm::vec2 FingerOnScreen() const { return finger->Finger().Rect()->GetWorldRect().Center(); }
    bool FingerShown() const { return finger->IsOpen.Value(); }

    /// Steps until the finger panel is shown; the real seconds that took.
    double SecondsUntilShown(int maxFrames = 200) {
        const double start = Engine::Time::RealtimeSinceStartup();
        EXPECT_TRUE(host.RunUntil([this] { return FingerShown(); }, maxFrames));
        return Engine::Time::RealtimeSinceStartup() - start;
    }
    /// A quick drag from the cube along `screenDirection`.
    void FlickCube(glm::vec2 screenDirection) {
        const glm::vec2 from = CubeOnScreen();
        host.Drag(from, from + screenDirection * 60.f, 4);
        host.Step(60); // the roll plays
    }
    void Seconds(float seconds) { host.Step(int(seconds / FRAME + 0.5f)); }

    Testing::EngineHost host{FRAME};
    UIPTutorFinger* finger = nullptr;
    Quillmoor::AppManagers::MData* data = nullptr;
};

class STutorTest : public ::testing::Test {
protected:
    Testing::TempDirectory folder;
};

TEST_F(STutorTest, OnAFreshInstallationTheFingerShowsAfterTheRoundStartAndGrowsInOverTheFirstCube) {
    TutorialGame game(folder.Path());
    ASSERT_FALSE(game.data->TutorialCompleted.Value());
    EXPECT_FALSE(game.FingerShown());
    Quillmoor::Events::RoundStarted.Execute();

    const double shownAfter = game.SecondsUntilShown();
    EXPECT_GE(shownAfter, STutor::APPEAR_DELAY);
    EXPECT_LT(shownAfter, STutor::APPEAR_DELAY + 2.5 * FRAME);
    EXPECT_LT(game.finger->Finger().Scale(), 0.05f) << "it starts from nothing";
    game.Seconds(0.2f);
    EXPECT_GT(game.finger->Finger().Scale(), 0.3f);
    EXPECT_LT(game.finger->Finger().Scale(), 1.f);
    game.Seconds(0.2f);
    EXPECT_EQ(game.finger->Finger().Scale(), 1.f);
    EXPECT_NEAR(glm::distance(game.FingerOnScreen(), game.CubeOnScreen()), 0.f, PIXELS);
}

TEST_F(STutorTest, ARollDuringTheSelectionStepGoesToTheFlickStepAndASecondRollCompletesTheTutorial) {
    TutorialGame game(folder.Path());
    Quillmoor::Events::RoundStarted.Execute();
    game.SecondsUntilShown();

    game.FlickCube({0.f, -1.f});
    EXPECT_FALSE(game.FingerShown()) << "hidden when the step ends";
    EXPECT_FALSE(game.data->TutorialCompleted.Value());
    game.SecondsUntilShown();
    game.Seconds(0.4f);
    const glm::vec3 body = game.Cube().OffsetTrans->GetTransform().GetPosition();
    const glm::vec2 flickStart =
        glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(body - STutor::FLICK_START_DEPTH * glm::vec3(0, 1, 0)));
    EXPECT_NEAR(glm::distance(game.FingerOnScreen(), flickStart), 0.f, PIXELS) << "the flick starts below the cube";

    game.FlickCube({0.f, 1.f});
    EXPECT_TRUE(game.data->TutorialCompleted.Value());
    EXPECT_FALSE(game.FingerShown());
    game.Seconds(3.f);
    EXPECT_FALSE(game.FingerShown());
    Quillmoor::Events::RoundStarted.Execute();
    game.Seconds(3.f);
    EXPECT_FALSE(game.FingerShown()) << "a later round start finds the tutorial done";
}

TEST_F(STutorTest, ATapOnEmptySpaceDuringTheFlickStepGoesBackToTheTappingAnimation) {
    TutorialGame game(folder.Path());
    Quillmoor::Events::RoundStarted.Execute();
    game.SecondsUntilShown();
    game.host.Tap(game.CubeOnScreen()); // the selection step ends with a tap on the cube as well
    game.SecondsUntilShown();
    game.Seconds(0.4f);
    ASSERT_GT(glm::distance(game.FingerOnScreen(), game.CubeOnScreen()), 10.f) << "flicking, away from the cube";

    game.host.Tap({30.f, 30.f});
    EXPECT_FALSE(game.FingerShown());
    game.SecondsUntilShown();
    game.Seconds(0.4f);
    EXPECT_NEAR(glm::distance(game.FingerOnScreen(), game.CubeOnScreen()), 0.f, PIXELS) << "tapping on the cube";
    EXPECT_FALSE(game.data->TutorialCompleted.Value());
}

TEST_F(STutorTest, AfterCompletionARestartOnTheSameDataShowsNoFinger) {
    {
        TutorialGame game(folder.Path());
        Quillmoor::Events::RoundStarted.Execute();
        game.SecondsUntilShown();
        game.FlickCube({0.f, -1.f});
        game.SecondsUntilShown();
        game.FlickCube({0.f, 1.f});
        ASSERT_TRUE(game.data->TutorialCompleted.Value());
        // No save at quit: the flag must already be on disk.
    }
    TutorialGame game(folder.Path());
    EXPECT_TRUE(game.data->TutorialCompleted.Value());
    Quillmoor::Events::RoundStarted.Execute();
    game.Seconds(3.f);
    EXPECT_FALSE(game.FingerShown());
    EXPECT_EQ(game.finger->Finger().Scale(), 1.f) << "never animated";
}

TEST_F(STutorTest, WithTheGamePausedTheFingerStillAnimates) {
    TutorialGame game(folder.Path());
    Engine::Time::SetTimeScale(0.f);
    Quillmoor::Events::RoundStarted.Execute();
    const double shownAfter = game.SecondsUntilShown();
    EXPECT_LT(shownAfter, STutor::APPEAR_DELAY + 2.5 * FRAME);
    game.Seconds(0.4f);
    EXPECT_EQ(game.finger->Finger().Scale(), 1.f);
}

TEST_F(STutorTest, FingerMovesToASceneObjectFollowOnlyWhenTheyTakeTime) {
    TutorialGame game(folder.Path());
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    const struct {
        float duration;
        bool movingTarget;
        bool endsOnTheMovedTarget;
    } cases[] = {{0.f, true, false}, {0.3f, true, true}, {0.3f, false, false}};
    for (const auto& row : cases) {
        target->GetTransform().SetPosition({0.f, 0.f, 0.f});
        const glm::vec2 before = game.finger->ScreenPositionOf({0.f, 0.f, 0.f});
        Engine::RoutineHandle move = Engine::StartRoutine(
            *game.finger, game.finger->Move(Engine::Ref<Engine::SceneObject>(target), row.duration, row.movingTarget));
        if (row.duration == 0.f) {
            EXPECT_FALSE(move.IsRunning()) << "placed at once";
        }
        target->GetTransform().SetPosition({1.f, 0.f, 1.f});
        game.Seconds(0.5f);
        const glm::vec2 after = game.finger->ScreenPositionOf({1.f, 0.f, 1.f});
        ASSERT_GT(glm::distance(before, after), 10.f);
        EXPECT_EQ(game.finger->Finger().Position(), row.endsOnTheMovedTarget ? after : before)
            << "duration " << row.duration << ", moving target " << row.movingTarget;
    }
}

TEST_F(STutorTest, FadeWithoutADurationTakesHalfASecond) {
    TutorialGame game(folder.Path());
    game.finger->Finger().SetAlpha(1.f);
    Engine::RoutineHandle fade = Engine::StartRoutine(*game.finger, game.finger->Fade(0.2f));
    game.Seconds(0.25f);
    EXPECT_GT(game.finger->Finger().Alpha(), 0.2f);
    EXPECT_LT(game.finger->Finger().Alpha(), 1.f);
    EXPECT_NEAR(game.finger->Finger().image2->GetColor().a, game.finger->Finger().Alpha(), 1e-6f) << "both images";
    const double start = Engine::Time::RealtimeSinceStartup() - 0.25;
    ASSERT_TRUE(game.host.RunUntil([&] { return game.finger->Finger().Alpha() == 0.2f; }, 60));
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup() - start, UIPTutorFinger::DEFAULT_FADE_DURATION, 1.5 * FRAME);
}

} // namespace
