/*
 * Checks the marks that reveal path faces the player cannot see: four stubs at the sides of a cube
 * and one mark for its underside. They belong to world directions and not to faces, so after each
 * roll they have to be worked out again from where the walkable faces now lie. The second test
 * covers the fixed markings, which are the board's tiles and the outline on object-passable
 * elements.
 */
#include <gtest/gtest.h>

#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::Components::CRollingCube;

const glm::vec2 RIGHT{1.f, 0.f}, UP{0.f, 1.f};
// Stub order: +x, -x, +z, -z.
using Shown = std::array<bool, 4>;

// Asks for activity in the hierarchy, so a stub also counts as hidden when one of its parents is
// switched off.
Shown Stubs(const CRollingCube& cube) {
    Shown shown{};
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i] = cube.SideStubs[i]->IsActiveInHierarchy();
    }
    return shown;
}

// A cube whose Right and Back faces carry paths, on a 4x3 board with an object-passable waypoint.
const char* LEVEL = R"({"format":1,"name":"L","size":[4,3],
  "waypoints":[{"cell":[0,0]},{"cell":[3,1],"objectPassable":true},{"cell":[0,2]}],
  "cubes":[{"cell":[1,1],"walkable":["Right","Back"]},{"cell":[2,0],"walkable":[],"objectPassable":true}]})";

TEST(HiddenPathMarksTest, SideStubsAndTheBottomMarkFollowTheWalkableFacesThroughRolls) {
    Testing::GameplayHost game;
    game.Play(LEVEL);
    CRollingCube* cube = game.CubeAt({1, 1});
    // At the start Right faces +x and Back faces +z, so the first and third stubs show. The
    // underside carries no path.
    EXPECT_EQ(Stubs(*cube), (Shown{true, false, true, false}));
    EXPECT_FALSE(cube->BottomMark->IsActiveInHierarchy());

    game.FlickCube({1, 1}, UP); // tips over its +z edge: Back goes underneath, Right stays at +x
    EXPECT_FALSE(cube->HiddenPathMarks->IsActiveSelf()) << "no marks while it rolls";
    game.Settle();
    EXPECT_TRUE(cube->HiddenPathMarks->IsActiveSelf());
    EXPECT_EQ(Stubs(*cube), (Shown{true, false, false, false}));
    EXPECT_TRUE(cube->BottomMark->IsActiveInHierarchy());

    game.FlickCube({1, 2}, RIGHT); // over its +x edge: Right goes underneath, Back (below) to -x
    game.Settle();
    EXPECT_EQ(Stubs(*cube), (Shown{false, true, false, false}));
    EXPECT_TRUE(cube->BottomMark->IsActiveInHierarchy());

    // The reset takes both rolls back, so the marks must match the first check again.
    game.PressKey(Engine::Key::R);
    game.Settle();
    EXPECT_EQ(Stubs(*cube), (Shown{true, false, true, false})) << "back upright after the reset";
    EXPECT_FALSE(cube->BottomMark->IsActiveInHierarchy());
}

TEST(HiddenPathMarksTest, TheBoardHasATilePerCellAndObjectPassableElementsAnOutline) {
    Testing::GameplayHost game;
    game.Play(LEVEL);
    const Engine::SceneObject* board = game.Level().GetSceneObject().FindChild("Board");
    ASSERT_NE(board, nullptr);
    int tiles = 0;
    for (const auto* child : board->GetChildren()) {
        // rfind with position 0 tests for the prefix only, and the comparison adds 0 or 1. Other
        // children of the board are not counted; the 4x3 grid gives 12 tiles.
        tiles += child->GetName().rfind("Tile_", 0) == 0;
    }
    EXPECT_EQ(tiles, 12);
    // The outline is recognised by the mere presence of the child object, and applies to waypoints
    // and cubes alike.
    auto outlined = [&](Int2 cell) {
        return game.Level().GetElement(cell)->GetSceneObject().FindChild("ObjectPassable") != nullptr;
    };
    EXPECT_TRUE(outlined({3, 1}));
    EXPECT_FALSE(outlined({0, 0}));
    EXPECT_TRUE(outlined({2, 0}));
    EXPECT_FALSE(outlined({1, 1}));
}

} // namespace
