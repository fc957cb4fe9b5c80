#include "tests/support/game/WholeGameTest.h"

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

WholeGameTest::WholeGameTest(std::optional<bool> developmentBuild) : _build(BuildScope(developmentBuild)) {}

void WholeGameTest::SetUp() {
    data = game.Manager<Quillmoor::AppManagers::MData>();
    world = game.Manager<Quillmoor::AppManagers::MWorld>();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(world, nullptr);
    const auto* menu = game.Entity<Quillmoor::UI::UIWMain>();
    ASSERT_TRUE(menu && menu->IsOpen.Value()) << "start-up ends on the main menu";
}

void WholeGameTest::Launch() {
    game.Launch(OPENED);
    const auto* gameplay = game.Entity<Quillmoor::UI::UIWGameplay>();
    ASSERT_TRUE(gameplay && gameplay->IsOpen.Value());
}

} // namespace Testing
