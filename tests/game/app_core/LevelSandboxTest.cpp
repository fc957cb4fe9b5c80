/*
 * Loads the level sandbox scene with level 3 chosen and steps it frame by frame, checking which
 * level is played, where preferences go, and how the R key, a win and a requested hint are
 * answered. The fixture registers and loads the scene, so its tests begin with a loaded level. The
 * hint test sets up a host of its own because it registers the scene with different arguments.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Key.h"
#include "engine/data/Preferences.h"

#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_core/ConfigAssets.h"
#include "game/app_core/LevelSandbox.h"
#include "game/app_managers/MWorld.h"
#include "game/data_containers/LevelData.h"
#include "game/systems/ESHintBehaviour.h"

#include "tests/support/EngineHost.h"
#include "tests/support/game/KeyPress.h"

namespace {

using Quillmoor::AppManagers::MWorld;

class LevelSandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Quillmoor::AppCore::ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS);
        // Noted before the sandbox is loaded: the first test compares it with the store that is
        // current afterwards, and a later reading would compare that store with itself.
        playerStore = &Engine::Preferences::Current();
        Quillmoor::AppCore::LevelSandbox::Register(host.Runtime().Scenes(), 3);
        host.Runtime().Scenes().LoadScene(Quillmoor::AppCore::LevelSandbox::SCENE);
        // The manager may not exist in the first frames, so the condition tests the pointer before
        // it reads LevelLoaded.
        ASSERT_TRUE(host.RunUntil([] { return MWorld::Resolve() && MWorld::Resolve()->LevelLoaded.Value(); }, 30));
    }
    std::string LevelName() { return MWorld::Resolve()->CurrentLevelAnalyticsData().LevelName; }

    Testing::EngineHost host;
    Engine::IPreferenceStore* playerStore = nullptr;
};

TEST_F(LevelSandboxTest, PlaysTheChosenLevelOnAStoreOfItsOwn) {
    EXPECT_EQ(LevelName(), "Level_03");
    EXPECT_NE(&Engine::Preferences::Current(), playerStore) << "the player's progress is left alone";
}

TEST_F(LevelSandboxTest, RResetsTheLevel) {
    int resets = 0;
    // The handle is kept for the whole test and leaves scope before the counter its handler refers
    // to.
    auto counter = Quillmoor::Events::LevelReset.Subscribe([&] { ++resets; });
    Testing::KeyPress::Make(host, Engine::Key::R);
    host.Step();
    EXPECT_EQ(resets, 1);
}

TEST_F(LevelSandboxTest, AWinGoesOnToTheNextLevel) {
    // Raises the win directly, so no cube has to be rolled to end the level.
    Quillmoor::Events::WinConditionReached.Execute();
    host.Step(60);
    EXPECT_EQ(LevelName(), "Level_03") << "a pause first";
    ASSERT_TRUE(host.RunUntil([this] { return LevelName() == "Level_04"; }, 60));
    EXPECT_TRUE(MWorld::Resolve()->LevelLoaded.Value());
}

TEST(LevelSandboxHintTest, AskedForItShowsTheFirstRollsHintOnceTheLevelIsLoaded) {
    Testing::EngineHost host;
    Quillmoor::AppCore::ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS);
    Quillmoor::AppCore::LevelSandbox::Register(host.Runtime().Scenes(), 3, std::nullopt, true);
    host.Runtime().Scenes().LoadScene(Quillmoor::AppCore::LevelSandbox::SCENE);
    ASSERT_TRUE(host.RunUntil([] { return MWorld::Resolve() && MWorld::Resolve()->LevelLoaded.Value(); }, 30));
    const auto hints = host.Runtime().FindObjectsOfType<Quillmoor::Systems::ESHintBehaviour>();
    ASSERT_EQ(hints.size(), 1u);
    // The search runs on a thread of its own: give it real time between frames.
    for (int i = 0; i < 2000 && !hints.front()->ShownHint(); ++i) {
        // Up to 2000 rounds of 5 ms give the search about ten seconds before the assertion below
        // fails.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        host.Step();
    }
    ASSERT_TRUE(hints.front()->ShownHint());
    const auto& level = *MWorld::Resolve()->CurrentLevel.Value();
    ASSERT_EQ(level.Cubes.size(), 1u);
    EXPECT_EQ(hints.front()->ShownHint()->cell, level.Cubes.front()->GridPosition.Value()) << "the level's only cube";
}

} // namespace
