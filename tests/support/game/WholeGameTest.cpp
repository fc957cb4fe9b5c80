/*
 * Boots the game in the constructor, so SetUp only looks up the managers and checks that the menu
 * is open. Progress writes through the data manager, hence it must follow a SetUp that passed.
 */
#include "tests/support/game/WholeGameTest.h"

#include "game/configs/LevelInMenu.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"

namespace Testing {

namespace {

std::optional<DevelopmentBuildScope> BuildScope(std::optional<bool> developmentBuild) {
    if (!developmentBuild) {
        return std::nullopt;
    }
    return std::optional<DevelopmentBuildScope>(std::in_place, *developmentBuild);
}

} // namespace

WholeGameTest::WholeGameTest(std::optional<bool> developmentBuild, const GameHost::Options& boot)
    : _build(BuildScope(developmentBuild)), game(boot), _levelInMenu(Quillmoor::Configs::LevelInMenu::Enabled) {}

void WholeGameTest::SetUp() {
    data = game.Manager<Quillmoor::AppManagers::MData>();
    world = game.Manager<Quillmoor::AppManagers::MWorld>();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(game.IsOpen<Quillmoor::UI::UIWMain>()) << "start-up ends on the main menu";
}

void WholeGameTest::TearDown() {
    // The flag is static and would otherwise carry into later tests in the same process; gtest
    // calls TearDown even after a fatal failure in SetUp.
    Quillmoor::Configs::LevelInMenu::Enabled = _levelInMenu;
}

void WholeGameTest::Progress(int32_t won) {
    data->Level.SetValue(won);
    data->LevelIndicator.SetValue(won);
}

void WholeGameTest::Launch() {
    game.Launch(OPENED);
    ASSERT_TRUE(game.IsOpen<Quillmoor::UI::UIWGameplay>());
}

} // namespace Testing
