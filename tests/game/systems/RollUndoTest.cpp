/*
 * Follows a roll through undo, redo and reset in a level where one roll opens a path, starts a
 * walk and leads to a star pickup. Undoing moves the newest entry from PlayerTurns to UndoneTurns
 * at once and then brings cube, character and star back over the next frames; redo does the
 * reverse. The tests reach undo both through the keys and through the UndoRequested event, and let
 * the game settle before they compare positions.
 */
#include <gtest/gtest.h>

#include "game/Events.h"
#include "game/components/CWaypointCube.h"
#include "game/systems/ESCharacterBehaviour.h"

#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Engine::Key;
using Quillmoor::Components::CubeSides;
using Quillmoor::Components::CWaypointCube;

const glm::vec2 DOWN{0.f, -1.f}, UP{0.f, 1.f};

// A at (0,0), B at (2,0), C at (2,2). Rolling the cube at (1,1) down puts its Back face up on
// (1,0) and opens A -> B: the character walks there and picks up B's star.
const char* LEVEL = R"({"format":1,"name":"L","size":[3,3],
  "waypoints":[{"cell":[0,0]},{"cell":[2,0]},{"cell":[2,2]}],
  "cubes":[{"cell":[1,1],"walkable":["Back"]},{"cell":[2,1],"walkable":["Top"]}]})";

// Plays the same level for each test and logs walk starts and arrivals. The log is declared before
// the subscription that writes to it, so it outlives that subscription.
class RollUndoTest : public ::testing::Test {
protected:
    void SetUp() override { game.Play(LEVEL); }
    Quillmoor::Components::CPlayer& Player() { return *game.World().Player.Value().Get(); }
    glm::vec3 CharacterPosition() { return Player().GetTransform().GetPosition(); }
    // The character stands at its cell plus a fixed OFFSET. The comparisons are exact, so it must
    // land precisely there.
    static glm::vec3 OnCell(Int2 cell) { return cell.ToXZVector() + Quillmoor::Systems::ESCharacterBehaviour::OFFSET; }
    // The index counts waypoints in level order: 0 is A, 1 is B with the star used here, 2 is C.
    CWaypointCube& Star(size_t waypoint) {
        return *game.Level().PlayerWaypoints[waypoint]->GetComponent<CWaypointCube>();
    }
    /// The walk to B has ended and B's star is gone.
    void RollDownAndWalkToB() {
        // A roll down brings the face on the +z side up, which is Back, the only face of this cube
        // with a path. A failed ASSERT leaves just this helper, and the calling test goes on.
        game.FlickCube({1, 1}, DOWN);
        game.Settle(2.f);
        ASSERT_EQ(Player().CurrentWaypoint, 1);
        ASSERT_EQ(CharacterPosition(), OnCell({2, 0}));
        ASSERT_TRUE(Star(1).StarCollected.Value());
    }
    // The complete state that an undo has to restore: grid slots, body, upward face, passability,
    // character and star. The cell (1,1) is not passable because Top carries no path on this cube.
    void ExpectBeforeTheRoll(Quillmoor::Components::CRollingCube* cube) {
        EXPECT_EQ(game.CubeAt({1, 1}), cube) << "the grid slot holds the cube again";
        EXPECT_EQ(game.Level().GetElement({1, 0}), nullptr) << "and the cell it rolled to is empty";
        EXPECT_EQ(cube->OffsetTrans->GetTransform().GetPosition(), glm::vec3(1.5f, 0.5f, 1.5f));
        EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Top);
        EXPECT_FALSE(game.Level().GetElement({1, 1})->PlayerPassable);
        EXPECT_EQ(Player().CurrentWaypoint, 0);
        EXPECT_EQ(CharacterPosition(), OnCell({0, 0}));
        EXPECT_FALSE(Star(1).StarCollected.Value());
        EXPECT_TRUE(Star(1).StarParent->IsActiveSelf());
        EXPECT_TRUE(Star(1).StarCollider->IsEnabled());
    }

    Testing::GameplayHost game{true};
    std::vector<std::string> events;
    Engine::Disposable walks = Quillmoor::Events::PlayerMoved.Subscribe(
        [this](const bool& starts) { events.push_back(starts ? "walk" : "arrived"); });
};

// Takes the roll back after everything it caused has finished, then replays it. The redo does not
// merely restore the end state: the character walks again and collects the star again.
TEST_F(RollUndoTest, UndoPutsBackTheCubeTheWaypointTheCharacterAndTheStarAndRedoReplaysIt) {
    RollDownAndWalkToB();
    auto* cube = game.CubeAt({1, 0});
    game.PressKey(Key::Z);
    EXPECT_TRUE(game.Level().PlayerTurns.empty());
    ASSERT_EQ(game.Level().UndoneTurns.size(), 1u);
    game.Settle(1.f);
    ExpectBeforeTheRoll(cube);

    game.PressKey(Key::Z, Key::LeftShift);
    EXPECT_TRUE(game.Level().UndoneTurns.empty());
    EXPECT_EQ(game.Level().PlayerTurns.size(), 1u);
    game.Settle(2.f);
    EXPECT_EQ(game.CubeAt({1, 0}), cube);
    EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Back);
    EXPECT_EQ(Player().CurrentWaypoint, 1);
    EXPECT_EQ(CharacterPosition(), OnCell({2, 0}));
    EXPECT_TRUE(Star(1).StarCollected.Value());
    // Two pairs, one from the roll and one from the redo. The undo moves the character back
    // without firing PlayerMoved.
    EXPECT_EQ(events, (std::vector<std::string>{"walk", "arrived", "walk", "arrived"}));
}

// Uses the left Control key for undo and the right one for redo, so one key of each side is
// covered.
TEST_F(RollUndoTest, TheControlShortcutsUndoAndRedoToo) {
    RollDownAndWalkToB();
    auto* cube = game.CubeAt({1, 0});
    game.PressKey(Key::Z, Key::LeftControl);
    game.Settle(1.f);
    ExpectBeforeTheRoll(cube);
    game.PressKey(Key::Y, Key::RightControl);
    game.Settle(2.f);
    EXPECT_EQ(Player().CurrentWaypoint, 1);
    EXPECT_TRUE(game.Level().UndoneTurns.empty());
}

// The second pass starts from the state the first undo restored, so a leftover from the first pass
// would show up here too.
TEST_F(RollUndoTest, UndoDuringTheWalkOrThePickupStopsItAndTakesTheRollBack) {
    auto* cube = game.CubeAt({1, 1});
    for (const bool duringPickup : {false, true}) {
        // The log keeps growing over both passes, so the start of the new walk is recognised by
        // the log getting longer.
        const size_t walksBefore = events.size();
        game.FlickCube({1, 1}, DOWN);
        ASSERT_TRUE(game.Host().RunUntil([&] { return events.size() > walksBefore; }, 120));
        if (duringPickup) {
            // The collider going off marks the touch. Two frames later the star is still
            // shrinking, so the undo hits the middle of the pickup.
            ASSERT_TRUE(game.Host().RunUntil([&] { return !Star(1).StarCollider->IsEnabled(); }, 120));
            game.Host().Step(2);
            ASSERT_FALSE(Star(1).StarCollected.Value()) << "still shrinking";
        } else {
            game.Host().Step(6); // on the way
            ASSERT_NE(CharacterPosition(), OnCell({0, 0}));
        }
        Quillmoor::Events::UndoRequested.Execute();
        game.Settle(1.f);
        ExpectBeforeTheRoll(cube);
        // An interrupted pickup leaves the star partly shrunk, so the undo has to restore its
        // scale as well as its flags.
        EXPECT_EQ(Star(1).StarParent->GetTransform().GetLocalScale(), glm::vec3(1.f)) << duringPickup;
    }
}

// Redo is valid only as long as no new roll follows the undo. After the flick up, Shift+Z must
// change nothing: one turn remains and the cube stays on (1,2).
TEST_F(RollUndoTest, ARollAfterAnUndoClearsRedoAndAResetClearsBoth) {
    RollDownAndWalkToB();
    Quillmoor::Events::UndoRequested.Execute();
    game.Settle(1.f);
    game.FlickCube({1, 1}, UP);
    game.Settle(2.f);
    EXPECT_TRUE(game.Level().UndoneTurns.empty());
    game.PressKey(Key::Z, Key::LeftShift);
    EXPECT_EQ(game.Level().PlayerTurns.size(), 1u) << "nothing to redo";
    EXPECT_NE(game.CubeAt({1, 2}), nullptr);

    Quillmoor::Events::UndoRequested.Execute();
    game.Settle(1.f);
    ASSERT_EQ(game.Level().UndoneTurns.size(), 1u);
    game.PressKey(Key::R);
    EXPECT_TRUE(game.Level().UndoneTurns.empty());
    // With both lists emptied by the reset, neither redo nor undo finds anything to act on.
    game.PressKey(Key::Z, Key::LeftShift);
    game.PressKey(Key::Z);
    EXPECT_TRUE(game.Level().PlayerTurns.empty());
    EXPECT_TRUE(game.Level().UndoneTurns.empty());
}

// The cube goes from (1,1) to (1,2) and on to (0,2). Undo visits these cells backwards and redo
// forwards, and Moves goes 2, 0, 2 and, after the reset, 0.
TEST_F(RollUndoTest, UndoTakesOneRollBackAtATimeNewestFirst) {
    game.FlickCube({1, 1}, UP);
    game.Settle();
    game.FlickCube({1, 2}, {-1.f, 0.f});
    game.Settle();
    ASSERT_EQ(game.Level().PlayerTurns.size(), 2u);
    EXPECT_EQ(game.Level().Moves.Value(), 2);
    auto* cube = game.CubeAt({0, 2});
    // Remembered here so that the end of the redo can be compared with what the original rolls
    // produced.
    const CubeSides afterBoth = cube->UpFacingSide.Value();
    game.PressKey(Key::Z);
    game.Settle(1.f);
    EXPECT_EQ(game.CubeAt({1, 2}), cube);
    EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Front);
    game.PressKey(Key::Z);
    game.Settle(1.f);
    EXPECT_EQ(game.CubeAt({1, 1}), cube);
    EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Top);
    EXPECT_EQ(game.Level().UndoneTurns.size(), 2u);
    EXPECT_EQ(game.Level().Moves.Value(), 0) << "an undo lowers the move count";
    // An undo without turns must leave UndoneTurns alone; a further entry would be replayed by a
    // later redo.
    game.PressKey(Key::Z);
    EXPECT_EQ(game.Level().UndoneTurns.size(), 2u) << "nothing left to undo";
    // Redo replays them oldest first.
    game.PressKey(Key::Z, Key::LeftShift);
    game.Settle(1.f);
    EXPECT_EQ(game.CubeAt({1, 2}), cube);
    game.PressKey(Key::Z, Key::LeftShift);
    game.Settle(1.f);
    EXPECT_EQ(game.CubeAt({0, 2}), cube);
    EXPECT_EQ(cube->UpFacingSide.Value(), afterBoth);
    EXPECT_EQ(game.Level().Moves.Value(), 2);
    game.PressKey(Key::R);
    EXPECT_EQ(game.Level().Moves.Value(), 0);
}

} // namespace
