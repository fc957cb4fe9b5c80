/*
 * Drives the game through key presses and checks which cube is selected, where cubes end up and
 * how many turns are recorded. One test replays the solver's moves on a shipped level, turning
 * each into Tab presses and one arrow. The others use a small board of three cubes to check the
 * selection order and the two roles of the arrows, picking a cube and rolling it. Rolls take time,
 * so the tests let the board settle before the next move.
 */
#include <gtest/gtest.h>

#include "game/Events.h"
#include "game/data_containers/LevelFile.h"
#include "game/systems/ESRollingCubeBehaviour.h"
#include "game/utilities/LevelSolver.h"

#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Engine::Key;
using Quillmoor::Systems::ESRollingCubeBehaviour;

// Whatever is not left, right or up becomes Down, so callers must pass one of the four unit
// directions.
Key ArrowFor(Int2 dir) {
    return dir == Int2::left ? Key::Left : dir == Int2::right ? Key::Right : dir == Int2::up ? Key::Up : Key::Down;
}

// With no cube selected the result is (-1, -1), which matches no cell on the board, so comparisons
// need no separate check for null.
Int2 SelectedCell() {
    auto* cube = ESRollingCubeBehaviour::SelectedCube();
    return cube ? cube->GetComponent<Quillmoor::Components::CGridElement>()->GridPosition.Value() : Int2{-1, -1};
}

TEST(GameplayKeysTest, TabAndTheArrowsSolveLevelThreeWithoutTheMouse) {
    Testing::GameplayHost game{true};
    game.PlayShipped("Level_03.json");
    int wins = 0;
    auto counting = Quillmoor::Events::WinConditionReached.Subscribe([&] { ++wins; });
    std::string error;
    const auto level = Quillmoor::DataContainers::LevelFile::Load(
        std::string(QUILLMOOR_SOURCE_ASSETS) + "/levels/Level_03.json", error);
    ASSERT_TRUE(level) << error;
    const auto solution = Quillmoor::Utilities::LevelSolver::Solve(*level);
    ASSERT_TRUE(solution);
    for (const auto& move : solution->moves) {
        // The limit of eight presses ends the search when Tab never reaches the cube, and the
        // assertion below then reports it.
        for (int tabs = 0; tabs < 8 && SelectedCell() != move.cell; ++tabs) {
            game.PressKey(Key::Tab);
        }
        ASSERT_EQ(SelectedCell(), move.cell);
        game.PressKey(ArrowFor(move.direction));
        game.Settle(2.f);
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(int(game.Level().PlayerTurns.size()), solution->Par());
}

// Three cubes: (0,2) on the top row, then (0,0) and (2,0) on the bottom row.
const char* THREE_CUBES = R"({"format":1,"name":"L","size":[3,3],
  "waypoints":[{"cell":[1,0]},{"cell":[1,2]}],
  "cubes":[{"cell":[2,0],"walkable":[]},{"cell":[0,2],"walkable":[]},{"cell":[0,0],"walkable":[]}]})";

TEST(GameplayKeysTest, TabWalksTheCubesInReadingOrderAndShiftTabGoesBack) {
    Testing::GameplayHost game;
    game.Play(THREE_CUBES);
    // The level text lists the cubes as (2,0), (0,2), (0,0), so the expected order can only come
    // from their positions.
    const struct {
        Key key;
        std::optional<Key> modifier;
        Int2 selected;
    } steps[] = {
        {Key::Tab, {}, {0, 2}},
        {Key::Tab, {}, {0, 0}},
        {Key::Tab, {}, {2, 0}},
        {Key::Tab, {}, {0, 2}}, // round again
        {Key::Tab, Key::LeftShift, {2, 0}},
        {Key::Tab, Key::RightShift, {0, 0}},
    };
    for (const auto& step : steps) {
        game.PressKey(step.key, step.modifier);
        EXPECT_EQ(SelectedCell(), step.selected);
    }
    auto* focused = game.CubeAt({0, 0});
    EXPECT_TRUE(focused->SelectionCubeParent->IsActiveSelf()) << "the focus shows";
    EXPECT_FALSE(game.CubeAt({0, 2})->SelectionCubeParent->IsActiveSelf());
}

TEST(GameplayKeysTest, ArrowsPickACubeWhenNoneIsSelectedThenRollItAndRResets) {
    Testing::GameplayHost game;
    game.Play(THREE_CUBES);
    game.PressKey(Key::Up);
    EXPECT_EQ(SelectedCell(), (Int2{2, 0})) << "left and up pick the last";
    EXPECT_TRUE(game.Level().PlayerTurns.empty());
    game.Host().Tap({20.f, 20.f}); // deselects
    game.Host().Step();
    game.PressKey(Key::Down);
    EXPECT_EQ(SelectedCell(), (Int2{0, 2})) << "right and down pick the first";
    game.PressKey(Key::Down);
    // The turn is recorded and the cube found at its new cell before Settle is called, so neither
    // waits for the roll to finish.
    EXPECT_EQ(game.Level().PlayerTurns.size(), 1u);
    EXPECT_NE(game.CubeAt({0, 1}), nullptr);
    game.Settle();
    game.PressKey(Key::Right); // (0,1) -> (1,1)
    game.Settle();
    EXPECT_NE(game.CubeAt({1, 1}), nullptr);
    game.PressKey(Key::Down); // onto the waypoint at (1,0): refused
    game.Settle();
    // The refused roll adds no turn, so the count stays at the two rolls made before it.
    EXPECT_EQ(game.Level().PlayerTurns.size(), 2u);
    game.PressKey(Key::R);
    EXPECT_TRUE(game.Level().PlayerTurns.empty());
    EXPECT_NE(game.CubeAt({0, 2}), nullptr);
}

} // namespace
