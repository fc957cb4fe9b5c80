/*
 * Plays small levels given as JSON through a GameplayHost, flicks and taps cubes on the screen,
 * and compares the level's grid, its PlayerTurns and the cube bodies with what a roll should
 * leave. The grid and the turn list change as soon as a flick is accepted, while the body, the
 * upward face and CubeMoved follow over later frames. That is why some checks come straight after
 * the flick and others only after Settle. Within a test the flicks build on each other, so each
 * start cell is where the previous flick left the cube.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include "framework/core/ecs/Entity.h"

#include "game/Events.h"
#include "game/components/CGridElement.h"
#include "game/systems/ESRollingCubeBehaviour.h"

#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::Components::CubeSides;
using Quillmoor::Systems::ESRollingCubeBehaviour;

const glm::vec2 RIGHT{1.f, 0.f}, LEFT{-1.f, 0.f}, UP{0.f, 1.f}, DOWN{0.f, -1.f};

// The four diagonal cases are exact ties. For {10, 10}, right and up both fit equally well and up
// wins; for {10, -10}, down wins over right. A vertical direction therefore has to be considered
// after both horizontal ones, and reordering the candidates would change these results.
TEST(FlickDirectionTest, ClosestScreenDirectionWinsTiesGoToTheLaterOne) {
    const struct {
        glm::vec2 delta;
        Int2 dir;
    } cases[] = {{{10, 10}, Int2::up},     {{-10, 10}, Int2::up},  {{10, -10}, Int2::down},
                 {{-10, -10}, Int2::down}, {{10, 1}, Int2::right}, {{-7, 2}, Int2::left}};
    for (const auto& c : cases) {
        EXPECT_EQ(ESRollingCubeBehaviour::FlickDirection(c.delta), c.dir) << c.delta.x << "," << c.delta.y;
    }
}

// Member order matters: cubeMoved and game are constructed before the subscription that uses them,
// and are destroyed after it.
class ESRollingCubeBehaviourTest : public ::testing::Test {
protected:
    Testing::GameplayHost game;
    int cubeMoved = 0;
    Engine::Disposable counting = Quillmoor::Events::CubeMoved.Subscribe([this] { ++cubeMoved; });
};

// Waypoints in the corners; one cube in the middle column whose Top and Back faces carry paths;
// an object-passable waypoint at (2, 1).
const char* LEVEL = R"({"format":1,"name":"L","size":[3,3],
  "waypoints":[{"cell":[0,0]},{"cell":[2,1],"objectPassable":true},{"cell":[0,2]}],
  "cubes":[{"cell":[1,1],"walkable":["Top","Back"]},{"cell":[2,0],"walkable":[]}]})";

// Rolling up the screen moves the cube towards +z, so the face on its -z side, Front, comes up.
// Only Top and Back carry paths here, so the cell the cube lands on is not passable for the
// player.
TEST_F(ESRollingCubeBehaviourTest, FlickRollsTheCubeOneCellAndRecordsTheTurn) {
    game.Play(LEVEL);
    game.FlickCube({1, 1}, UP);
    EXPECT_EQ(game.Level().PlayerTurns.size(), 1u);
    EXPECT_NE(game.CubeAt({1, 2}), nullptr) << "the grid follows at once";
    EXPECT_EQ(game.Level().GetElement({1, 1}), nullptr);
    game.Settle();
    EXPECT_EQ(cubeMoved, 1);
    auto* cube = game.CubeAt({1, 2});
    EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Front);
    EXPECT_FALSE(game.Level().GetElement({1, 2})->PlayerPassable) << "Front carries no path";
    EXPECT_TRUE(cube->Selected.Value());
}

// The cases share one game and depend on their order. The first roll takes the cube from (1,1) to
// (2,1), and the other two start there: down is blocked by the cube at (2,0), which is not
// object-passable, and right would lead to x = 3 on a grid three cells wide.
TEST_F(ESRollingCubeBehaviourTest, RollsAreAllowedOntoObjectPassableCellsOnly) {
    game.Play(LEVEL);
    const struct {
        Int2 from;
        glm::vec2 flick;
        bool rolls;
    } cases[] = {
        {{1, 1}, RIGHT, true},  // onto the object-passable waypoint
        {{2, 1}, DOWN, false},  // onto the other cube
        {{2, 1}, RIGHT, false}, // off the grid: selected, not rolled
    };
    for (const auto& c : cases) {
        // Read again for each case, because the roll of the first case stays in the list.
        const size_t turns = game.Level().PlayerTurns.size();
        game.FlickCube(c.from, c.flick);
        game.Settle();
        EXPECT_EQ(game.Level().PlayerTurns.size(), turns + (c.rolls ? 1 : 0)) << c.from.x << "," << c.from.y;
        // The cube ends up selected whether or not it rolled; only the cell to look it up in
        // differs.
        EXPECT_TRUE(
            game.CubeAt(c.rolls ? c.from + ESRollingCubeBehaviour::FlickDirection(c.flick) : c.from)->Selected.Value());
    }
}

// A grid slot returns one cube even when two share the cell, so this follows both cubes by pointer
// and by their own GridPosition.
TEST_F(ESRollingCubeBehaviourTest, OnTwoCubesInOneCellThePointerMovesTheOneOnTop) {
    game.Play(R"({"format":1,"name":"L","size":[3,2],
      "waypoints":[{"cell":[0,1]},{"cell":[2,1]}],
      "cubes":[{"cell":[1,0],"walkable":[],"objectPassable":true},{"cell":[0,0],"walkable":[]}]})");
    // Both pointers are taken before any roll, since CubeAt({1, 0}) returns the other cube once
    // that one has rolled in.
    auto* under = game.CubeAt({1, 0});
    auto* top = game.CubeAt({0, 0});
    ASSERT_TRUE(under && top);
    // Reads the cell from the cube's own component, which still works for a covered cube that the
    // grid does not return.
    const auto cellOf = [](Quillmoor::Components::CRollingCube* cube) {
        return cube->Entity()->EComponent<Quillmoor::Components::CGridElement>()->GridPosition.Value();
    };
    game.FlickCube({0, 0}, RIGHT);
    game.Settle();
    ASSERT_EQ(game.CubeAt({1, 0}), top) << "the grid shows the cube that rolled in";
    // Both bodies fill the cell; whichever the pointer lands on, the cube on top rolls.
    game.FlickCube({1, 0}, UP);
    game.Settle();
    EXPECT_EQ(cellOf(top), Int2(1, 1));
    EXPECT_EQ(cellOf(under), Int2(1, 0)) << "covered, it stayed";
    // Alone again, the cube underneath rolls, though the grid no longer shows it.
    const glm::vec3 centre = Int2(1, 0).ToXZVector() + glm::vec3(0.5f, 0.5f, 0.5f);
    // The drag starts from the projected centre of the cell, (1.5, 0.5, 0.5) in world space, so
    // picking the cube does not depend on the grid slot.
    const glm::vec2 from(Engine::Camera::Main()->WorldToScreenPoint(centre));
    game.Host().Drag(from, from + RIGHT * game.FLICK_PIXELS, 4);
    game.Settle();
    EXPECT_EQ(cellOf(under), Int2(2, 0));
    // Two rolls of the top cube and one of the lower cube; the turn list is shared by all cubes of
    // the level.
    EXPECT_EQ(game.Level().PlayerTurns.size(), 3u);
}

// PlayerMoved carries true when a walk starts and false when it ends. It is fired by hand here, so
// no path is needed to lock and unlock rolling.
TEST_F(ESRollingCubeBehaviourTest, AFlickWhileTheCharacterWalksSelectsWithoutRolling) {
    game.Play(LEVEL);
    Quillmoor::Events::PlayerMoved.Execute(true);
    game.FlickCube({1, 1}, UP);
    game.Settle();
    EXPECT_TRUE(game.Level().PlayerTurns.empty());
    EXPECT_TRUE(game.CubeAt({1, 1})->Selected.Value());
    Quillmoor::Events::PlayerMoved.Execute(false);
    game.FlickCube({1, 1}, UP);
    // No Settle is needed, because an accepted flick records its turn at once.
    EXPECT_EQ(game.Level().PlayerTurns.size(), 1u);
}

// The wobble starts only after CubeMoved, so the body's rotation is sampled when the event arrives
// and again three frames later. What counts is the cell one further in the roll direction: an
// element that blocks objects suppresses the wobble, the edge of the grid does not.
TEST_F(ESRollingCubeBehaviourTest, TheRollWobblesUnlessABlockingElementStandsBeyond) {
    game.Play(LEVEL);
    const struct {
        Int2 from;
        glm::vec2 flick;
        bool wobbles;
    } cases[] = {
        {{2, 0}, LEFT, false}, // onto (1,0); beyond stands the waypoint at (0,0)
        {{1, 1}, UP, true},    // onto (1,2); beyond lies the grid's edge
    };
    for (const auto& c : cases) {
        const int moved = cubeMoved;
        game.FlickCube(c.from, c.flick);
        // Stops at the end of the roll itself. Settle would run on until the wobble is over too,
        // and there would be nothing left to compare.
        ASSERT_TRUE(game.Host().RunUntil([&] { return cubeMoved == moved + 1; }, 60));
        Engine::SceneObject* body =
            game.CubeAt(c.from + ESRollingCubeBehaviour::FlickDirection(c.flick))->OffsetTrans.Get();
        const glm::quat atRollEnd = body->GetTransform().GetRotation();
        game.Host().Step(3);
        // The absolute value is needed because q and -q are the same rotation. The threshold
        // 0.99999 corresponds to a turn of about half a degree.
        const bool turned = std::abs(glm::dot(body->GetTransform().GetRotation(), atRollEnd)) < 0.99999f;
        EXPECT_EQ(turned, c.wobbles) << c.from.x << "," << c.from.y;
        game.Settle();
    }
}

// The cube goes (1,1), (1,2), (2,2), (2,1), and the reset has to retrace this backwards. Turns,
// grid and selection are reset at once, while the body plays the back-rolls one after the other.
TEST_F(ESRollingCubeBehaviourTest, ResetRollsEveryTurnBackNewestFirst) {
    game.Play(LEVEL);
    game.FlickCube({1, 1}, UP);
    game.Settle();
    game.FlickCube({1, 2}, RIGHT);
    game.Settle();
    game.FlickCube({2, 2}, DOWN); // onto the object-passable waypoint
    game.Settle();
    ASSERT_EQ(game.Level().PlayerTurns.size(), 3u);
    auto* cube = game.CubeAt({2, 1});
    ASSERT_NE(cube, nullptr);

    Quillmoor::Events::LevelReset.Execute();
    EXPECT_TRUE(game.Level().PlayerTurns.empty()) << "cleared at once";
    EXPECT_EQ(game.CubeAt({1, 1}), cube) << "the grid is back at once";
    EXPECT_FALSE(cube->Selected.Value());
    // Three back-rolls of 0.075 s, one after the other: about 15 frames in all.
    game.Host().Step(4);
    // The first back-roll leads from (2,1) to (2,2), so z rises from 1.5 towards 2.5. A body that
    // had jumped straight to its start cell would be at 1.5.
    EXPECT_GT(cube->OffsetTrans->GetTransform().GetPosition().z, 1.9f) << "first back-roll still on its way";
    game.Host().Step(16);
    EXPECT_EQ(cube->OffsetTrans->GetTransform().GetPosition(), glm::vec3(1.5f, 0.5f, 1.5f));
    EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Top);
    EXPECT_TRUE(game.Level().GetElement({1, 1})->PlayerPassable);
    EXPECT_EQ(cubeMoved, 3) << "back-rolls fire no CubeMoved";
    game.FlickCube({1, 1}, UP); // rolling is unlocked again
    EXPECT_EQ(game.Level().PlayerTurns.size(), 1u);
}

// Each pass builds its own host, so this does not use the fixture, which would hold a second one.
// The exact position comparisons hold only if a roll ends on a snapped placement, however coarse
// its steps were.
TEST(ESRollingCubeFrameLengthTest, RollsAndTheResetLandOnTheSameCellsAndFacesAtAnyFrameLength) {
    // Game time per frame: the test rate, and 0.3 s, where the first step of a roll turns the
    // body more than 45 degrees at once.
    for (float frameSeconds : {Testing::EngineHost::DEFAULT_FRAME_TIME, 0.3f}) {
        Testing::GameplayHost fresh;
        fresh.Play(LEVEL);
        // Scales game time so that one frame of the host's default length advances the game by
        // frameSeconds.
        Engine::Time::SetTimeScale(frameSeconds / Testing::EngineHost::DEFAULT_FRAME_TIME);
        fresh.FlickCube({1, 1}, UP);
        fresh.Settle();
        fresh.FlickCube({1, 2}, RIGHT);
        fresh.Settle();
        auto* cube = fresh.CubeAt({2, 2});
        ASSERT_NE(cube, nullptr) << frameSeconds;
        EXPECT_EQ(cube->OffsetTrans->GetTransform().GetPosition(), glm::vec3(2.5f, 0.5f, 2.5f)) << frameSeconds;
        // The first roll turns the cube about the x axis, which leaves Left on the -x side; the
        // roll to the right then brings it up.
        EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Left) << frameSeconds;

        Quillmoor::Events::LevelReset.Execute();
        fresh.Settle();
        EXPECT_EQ(cube->OffsetTrans->GetTransform().GetPosition(), glm::vec3(1.5f, 0.5f, 1.5f)) << frameSeconds;
        EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Top) << frameSeconds;
    }
}

// Selection shows in three places that must agree: the Selected value, the active
// SelectionCubeParent and the second material on the frame renderer.
TEST_F(ESRollingCubeBehaviourTest, TapSelectsACubeAndATapOnTheCatcherDeselects) {
    game.Play(LEVEL);
    int clicked = 0;
    auto counter = Quillmoor::Events::CubeClicked.Subscribe([&] { ++clicked; });
    game.TapCube({1, 1});
    EXPECT_EQ(clicked, 1);
    auto* cube = game.CubeAt({1, 1});
    EXPECT_TRUE(cube->Selected.Value());
    EXPECT_TRUE(cube->SelectionCubeParent->IsActiveSelf());
    EXPECT_EQ(cube->FrameRenderer->materials.size(), 2u) << "frame with the masking pass";
    game.Host().Tap({20.f, 20.f}); // empty screen corner: the flick catcher
    EXPECT_FALSE(cube->Selected.Value());
    EXPECT_FALSE(cube->SelectionCubeParent->IsActiveSelf());
    game.TapCube({2, 0});
    EXPECT_TRUE(game.CubeAt({2, 0})->Selected.Value());
    EXPECT_FALSE(cube->Selected.Value());
}

} // namespace
