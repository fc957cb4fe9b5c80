// A test fixture on the whole game (see GameHost): the game booted onto its main menu, with its
// data and world managers at hand, the progress set as if levels had been won, and a launch of
// the round behind the menu by tapping play. Whether a level stands behind the menu is set back
// after each test to what the boot made it.
#pragma once

#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"

#include "tests/support/DevelopmentBuildScope.h"
#include "tests/support/game/GameHost.h"

namespace Testing {

class WholeGameTest : public ::testing::Test {
protected:
    /// With `developmentBuild`, the process is a development build or not while the game boots
    /// and runs; without it, it stays as it is. `boot` says how the game boots.
    explicit WholeGameTest(std::optional<bool> developmentBuild = std::nullopt, const GameHost::Options& boot = {});

    /// Resolves the managers and checks that start-up ended on the main menu.
    void SetUp() override;
    void TearDown() override;
    /// Sets the progress as if `won` levels had been won, the menu's level indicator with it.
    void Progress(int32_t won);
    /// Taps play in the main menu and waits until the gameplay window is open.
    void Launch();

    /// Seconds for a window to finish opening: the cross-fade and the opening animations.
    static constexpr float OPENED = 2.f;

private:
    // Declared before the game so that it is set while the game boots.
    std::optional<DevelopmentBuildScope> _build;

protected:
    GameHost game;
    Quillmoor::AppManagers::MData* data = nullptr;
    Quillmoor::AppManagers::MWorld* world = nullptr;

private:
    // Declared after the game so that it is read once the boot has set it.
    bool _levelInMenu;
};

} // namespace Testing
