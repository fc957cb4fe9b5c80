// --debug in a player's release game: for that run the game behaves as if its development
// configuration enabled the debug panel, so the testers' round shortcuts are there and logging
// and multi-touch stay on; without it the release game has neither shortcuts nor logging.
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Logger.h"

#include "game/systems/STempRoundEnd.h"

#include "tests/support/DevelopmentBuildScope.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/game/GameHost.h"

namespace {

struct DebugCase {
    bool debug;
    bool testersTools;
};

void PrintTo(const DebugCase& c, std::ostream* out) {
    *out << (c.debug ? "--debug" : "no --debug");
}

class DebugFlagTest : public ::testing::TestWithParam<DebugCase> {};

TEST_P(DebugFlagTest, OnlyADebugRunOfAReleaseGameHasTheShortcutsAndKeepsLogging) {
    const DebugCase c = GetParam();
    const Testing::DevelopmentBuildScope release(false);
    Testing::TempDirectory folder;
    Testing::GameHost game({.dataDir = folder.Path(), .debug = c.debug});
    EXPECT_EQ(game.Host().Runtime().FindObjectOfType<Quillmoor::Systems::STempRoundEnd>() != nullptr, c.testersTools);
    EXPECT_EQ(Engine::Logger::IsEnabled(), c.testersTools);
    EXPECT_EQ(Engine::Application::MultiTouchEnabled(), c.testersTools);
}

INSTANTIATE_TEST_SUITE_P(Runs, DebugFlagTest, ::testing::Values(DebugCase{true, true}, DebugCase{false, false}));

} // namespace
