/*
 * Boots the start scene on a test host and steps it through start-up: the loading label, the
 * change to the main scene, the loader's fade, and the switches that depend on the build kind and
 * the configuration. Configuration assets are loaded first, then the scenes are registered, then
 * the start scene is loaded. StartUpTest runs at 0.1 s a frame, so its frame counts read as tenths
 * of a second. Waits for a missing manager end by wall-clock time, which the last test moves
 * forward by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "engine/core/Runtime.h"
#include "engine/services/DebugPanel.h"
#include "engine/services/HeadlessDebugPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/managers/ManagersContainer.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/app_core/AppCore.h"
#include "game/app_core/AppLoader.h"
#include "game/app_core/AppParameters.h"
#include "game/app_core/GameScenes.h"
#include "game/configs/Curves.h"

#include "tests/support/EngineHost.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using Quillmoor::AppCore::AppCore;
using Quillmoor::AppCore::GameScenes;

/// Registers the game's scenes with `host` and loads the start scene.
void BootScenes(::Testing::EngineHost& host, bool mainScene = true) {
    auto& scenes = host.Runtime().Scenes();
    scenes.RegisterScene(GameScenes::START_SCENE, &GameScenes::BuildStartScene);
    // The lambda captures nothing, so it converts to the same function pointer type as the real
    // builder and both branches of the choice agree.
    scenes.RegisterScene(
        "MainScene", mainScene ? &GameScenes::BuildMainScene : [] {});
    // Comes before LoadScene so that it is in place when the first scene loads.
    Quillmoor::Configs::Curves::FillAfterFirstSceneLoad(scenes);
    scenes.LoadScene(GameScenes::START_SCENE);
}

// Reads the current host's count. The cases below expect 0 or 1 however many hosts ran before, so
// the count has to begin anew with each host.
int PanelInitializations() {
    return Engine::DebugPanel::Headless().InitializeCount();
}

class StartUpTest : public ::testing::Test {
protected:
    /// Boots the start scene; with `mainScene` false, "MainScene" is empty and start-up never ends.
    void Boot(bool mainScene = true) {
        ::Testing::LoadRequiredConfigAssets();
        BootScenes(host, mainScene);
        label = host.Runtime().FindObjectOfType<Engine::Label>();
        group = host.Runtime().FindObjectOfType<Engine::CanvasGroup>();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(group, nullptr);
    }
    ::Testing::EngineHost host{0.1f};
    // Plain pointers into the start scene, found by Boot. They don't notice when the loader is
    // destroyed, so a test that outlives the fade has to hold a Ref instead.
    Engine::Label* label = nullptr;
    Engine::CanvasGroup* group = nullptr;
};

// A dot is added at frames 3, 6 and 9; at frame 12 the label goes from three dots back to one, not
// to none.
TEST_F(StartUpTest, LoadingLabelGainsADotEveryThreeTenthsOfASecond) {
    Boot(false);
    const struct {
        int frame; // after this many 0.1 s frames
        const char* text;
    } expected[] = {{1, "Loading"},   {2, "Loading"},    {3, "Loading."},  {5, "Loading."},
                    {6, "Loading.."}, {9, "Loading..."}, {12, "Loading."}, {15, "Loading.."}};
    int frame = 0;
    for (const auto& step : expected) {
        // The table counts frames from the start, so only the difference is stepped: from frame 3
        // to frame 5 that is 2.
        host.Step(step.frame - frame);
        frame = step.frame;
        EXPECT_EQ(label->GetText(), step.text) << "after " << frame << " frames";
    }
}

TEST_F(StartUpTest, MainSceneLoadsAndTheLoaderFadesOutOnceInitialised) {
    Boot();
    // Tests false once its object is destroyed, which is how the end of the fade is seen below.
    Engine::Ref<Engine::CanvasGroup> loader(group);
    EXPECT_EQ(host.Runtime().Scenes().GetActiveScene().GetName(), "StartScene");
    host.Step(); // the loader waits for the next frame, then starts loading the main scene
    EXPECT_EQ(host.Runtime().Scenes().GetActiveScene().GetName(), "StartScene");
    host.Step();
    EXPECT_EQ(host.Runtime().Scenes().GetActiveScene().GetName(), "MainScene");
    EXPECT_TRUE(Quillmoor::AppCore::AppParameters::LoadLevelInMenu);
    ASSERT_TRUE(host.RunUntil([] { return AppCore::AppInitialized().Value(); }, 10));
    ASSERT_TRUE(loader) << "the loader survives the scene change";
    EXPECT_EQ(Engine::Application::TargetFrameRate(), AppCore::TARGET_FRAME_RATE);
    // Three frames are 0.3 s into a fade of 0.5 s, so the alpha lies strictly between 1 and 0;
    // three more make 0.6 s, past its end.
    host.Step(3);
    ASSERT_TRUE(loader);
    EXPECT_LT(loader->GetAlpha(), 1.f);
    EXPECT_GT(loader->GetAlpha(), 0.f);
    host.Step(3);
    EXPECT_FALSE(loader) << "destroyed 0.5 s after the fade began";
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 0u);
    // The whole list has to match, in alphabetical order, so a manager added to start-up needs its
    // name here as well.
    EXPECT_EQ(Bramblekit::Core::ManagersCore::ManagersContainer::Instance()->RegisteredManagerNames(),
              (std::vector<std::string>{"MCamera", "MConfig", "MData", "MDynamicDifficulty", "MGame", "MInput",
                                        "MWorld", "UIManager"}));
}

TEST_F(StartUpTest, TheLoaderDrawsAboveTheStartFadedOverlayUntilItFadesAndTheUIIsThenRevealed) {
    using Bramblekit::Core::UI::Manager::UIManager;
    Boot();
    // Stops as soon as the UI manager is registered, while the loader is still there and the
    // overlay is still opaque.
    ASSERT_TRUE(
        host.RunUntil([] { return Bramblekit::Core::ManagersCore::Managers::Resolve<UIManager>() != nullptr; }, 10));
    const UIManager* ui = Bramblekit::Core::ManagersCore::Managers::Resolve<UIManager>();
    const Engine::Canvas* loader = host.Runtime()
                                       .FindObjectOfType<Quillmoor::AppCore::AppLoader>()
                                       ->GetSceneObject()
                                       .GetComponent<Engine::Canvas>();
    ASSERT_NE(loader, nullptr);
    // Sort orders are compared between root canvases, so both are checked to be roots before the
    // comparison means anything.
    ASSERT_TRUE(loader->IsRootCanvas());
    ASSERT_TRUE(ui->MainCanvas()->IsRootCanvas());
    EXPECT_GT(loader->GetSortOrder(), ui->MainCanvas()->GetSortOrder()) << "root canvases draw by sort order";
    const Engine::CanvasGroup* overlay =
        ui->GetSceneObject().FindChild("FadeImage")->GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(overlay->GetAlpha(), 1.f) << "the overlay starts opaque under the loading screen";
    ASSERT_TRUE(host.RunUntil([] { return AppCore::AppInitialized().Value(); }, 10));
    // Fifteen frames are 1.5 s, more than the 1.25 s that the menu's opening and the fade take
    // together.
    host.Step(15); // the main menu opens in 0.25 s, then the overlay fades over one second
    EXPECT_EQ(overlay->GetAlpha(), 0.f) << "start-up reveals the UI over one second";
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 0u);
}

/// Start-up under a chosen build kind; the build flag is the process's, so it is put back.
class DevelopmentSwitchesTest : public ::testing::Test {
protected:
    // Put back here and not at the end of a test body, because TearDown also runs after an
    // assertion has ended the body early.
    void TearDown() override { Engine::Application::SetDevelopmentBuild(_developmentBuild); }

private:
    // Read when the fixture is constructed, before a test body changes the flag.
    bool _developmentBuild = Engine::Application::IsDevelopmentBuild();
};

// The panel follows enableDevPanel alone, while multi-touch and logging are switched off just when
// the build is a release and the panel is disabled. So a release build with the panel enabled
// keeps both on.
TEST_F(DevelopmentSwitchesTest, ThePanelAndTheReleaseQuietFollowTheBuildAndTheDevConfig) {
    const struct {
        bool developmentBuild;
        bool enableDevPanel;
        bool panelInitialised;
        bool touchAndLoggingOn;
    } cases[] = {
        {true, false, false, true},
        {true, true, true, true},
        {false, true, true, true},
        {false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.developmentBuild ? "development" : "release") + " build, panel " +
                     (c.enableDevPanel ? "enabled" : "disabled"));
        ::Testing::EngineHost host;
        // Set before the scenes are booted, as start-up acts on the flag.
        Engine::Application::SetDevelopmentBuild(c.developmentBuild);
        ::Testing::LoadRequiredConfigAssets(c.enableDevPanel);
        BootScenes(host);
        ASSERT_TRUE(host.RunUntil([] { return AppCore::AppInitialized().Value(); }, 10));
        host.Step();
        EXPECT_EQ(PanelInitializations(), c.panelInitialised ? 1 : 0);
        EXPECT_EQ(Engine::Application::MultiTouchEnabled(), c.touchAndLoggingOn);
        EXPECT_EQ(Engine::Logger::IsEnabled(), c.touchAndLoggingOn);
    }
}

// Loads three configuration assets by name instead of the required set, so the configuration
// manager does not register and everything that waits for it has to time out.
TEST_F(DevelopmentSwitchesTest, WithoutTheConfigurationStartUpStopsBeforeTheLevelAndTheSwitches) {
    ::Testing::EngineHost host;
    // A release build with no panel would normally turn multi-touch and logging off. Finding both
    // still on at the end therefore shows that start-up stopped before its switches.
    Engine::Application::SetDevelopmentBuild(false);
    ::Testing::LoadConfigAsset("CoreConfig");
    ::Testing::LoadConfigAsset("CameraConfig");
    ::Testing::LoadConfigAsset("LevelsConfig");
    BootScenes(host);
    host.Step(5);
    EXPECT_FALSE(AppCore::AppInitialized().Value()) << "waiting for the configuration manager to register";
    host.AdvanceWallClock(30);
    host.Step(2); // the start-up's and the world manager's waits for it time out together
    // A wait that begins when an earlier one gives up needs a period of its own, hence the second
    // jump. Two waits end after the first and three after the second, which makes the five
    // messages expected below.
    host.AdvanceWallClock(30);
    // then the rolling-cube and character systems', which the wait for every system sat on, and the
    // round flow's, which asked once its wait for the world manager had timed out
    host.Step(2);
    // The level behind the menu cannot load without configuration, which ends the start-up.
    EXPECT_EQ(
        host.Logs().CountExact("[ManagersContainer]: Awaiting for Quillmoor.AppManagers.MConfig Manager timed out!"),
        5u);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Couldn't load a level"), 1u);
    EXPECT_FALSE(AppCore::AppInitialized().Value());
    EXPECT_EQ(PanelInitializations(), 0);
    EXPECT_TRUE(Engine::Application::MultiTouchEnabled()) << "a release build without configuration stays as it is";
    EXPECT_TRUE(Engine::Logger::IsEnabled());
}

} // namespace
