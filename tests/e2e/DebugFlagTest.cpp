// --debug in a player's release game: for that run the game behaves as if its development
// configuration enabled the debug panel, so the testers' round shortcuts are there and logging
// and multi-touch stay on; without it the release game has neither shortcuts nor logging.
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Logger.h"

#include "game/app_core/AppCore.h"
#include "game/app_core/GameRunner.h"
#include "game/systems/STempRoundEnd.h"

#include "tests/support/EngineHost.h"
#include "tests/support/TempDirectory.h"

namespace {

struct DebugCase {
    bool debug;
    bool testersTools;
};

void PrintTo(const DebugCase& c, std::ostream* out) {
    *out << (c.debug ? "--debug" : "no --debug");
}

class DebugFlagTest : public ::testing::TestWithParam<DebugCase> {
protected:
    void TearDown() override {
        Engine::Application::SetDevelopmentBuild(_developmentBuild);
        Engine::Logger::SetEnabled(true);
    }

private:
    bool _developmentBuild = Engine::Application::IsDevelopmentBuild();
};

TEST_P(DebugFlagTest, OnlyADebugRunOfAReleaseGameHasTheShortcutsAndKeepsLogging) {
    const DebugCase c = GetParam();
    Engine::Application::SetDevelopmentBuild(false);
    Testing::TempDirectory folder;
    Testing::EngineHost host;
    Quillmoor::AppCore::LaunchOptions options;
    options.dataDir = folder.Path().string();
    options.debug = c.debug;
    Quillmoor::AppCore::GameRunner::Boot(host.Runtime(), options);
    ASSERT_TRUE(host.RunUntil([] { return Quillmoor::AppCore::AppCore::AppInitialized().Value(); }, 600));
    host.Step(120);
    EXPECT_EQ(host.Runtime().FindObjectOfType<Quillmoor::Systems::STempRoundEnd>() != nullptr, c.testersTools);
    EXPECT_EQ(Engine::Logger::IsEnabled(), c.testersTools);
    EXPECT_EQ(Engine::Application::MultiTouchEnabled(), c.testersTools);
}

INSTANTIATE_TEST_SUITE_P(Runs, DebugFlagTest, ::testing::Values(DebugCase{true, true}, DebugCase{false, false}));

} // namespace
