#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/app_core/AppCore.h"
#include "game/app_core/AppLoader.h"
#include "game/app_core/AppParameters.h"
#include "game/app_core/GameScenes.h"
#include "tests/support/EngineHost.h"

namespace {

using Quillmoor::AppCore::AppCore;
using Quillmoor::AppCore::GameScenes;

class StartUpTest : public ::testing::Test {
protected:
    /// Boots the start scene; with `mainScene` false, "MainScene" is empty and start-up never ends.
    void Boot(bool mainScene = true) {
        auto& scenes = host.Runtime().Scenes();
        scenes.RegisterScene(GameScenes::START_SCENE, &GameScenes::BuildStartScene);
        scenes.RegisterScene("MainScene", mainScene ? &GameScenes::BuildMainScene : [] {});
        scenes.LoadScene(GameScenes::START_SCENE);
        label = host.Runtime().FindObjectOfType<Engine::Label>();
        group = host.Runtime().FindObjectOfType<Engine::CanvasGroup>();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(group, nullptr);
    }
    ::Testing::EngineHost host{0.1f};
    Engine::Label* label = nullptr;
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(StartUpTest, LoadingLabelGainsADotEveryThreeTenthsOfASecond) {
    Boot(false);
    const struct {
        int frame; // after this many 0.1 s frames
        const char* text;
    } expected[] = {{1, "Loading"},    {2, "Loading"},   {3, "Loading."},  {5, "Loading."},
                    {6, "Loading.."}, {9, "Loading..."}, {12, "Loading."}, {15, "Loading.."}};
    int frame = 0;
    for (const auto& step : expected) {
        host.Step(step.frame - frame);
        frame = step.frame;
        EXPECT_EQ(label->GetText(), step.text) << "after " << frame << " frames";
    }
}

TEST_F(StartUpTest, MainSceneLoadsAndTheLoaderFadesOutOnceInitialised) {
    Boot();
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
    host.Step(3);
    ASSERT_TRUE(loader);
    EXPECT_LT(loader->GetAlpha(), 1.f);
    EXPECT_GT(loader->GetAlpha(), 0.f);
    host.Step(3);
    EXPECT_FALSE(loader) << "destroyed 0.5 s after the fade began";
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 0u);
}

} // namespace
