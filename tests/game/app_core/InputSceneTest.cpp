/*
 * Plays one flick on the board and one tap on a canvas button through the same simulated pointer,
 * then counts what reached the cube, the button and the input manager. The handlers write to local
 * counters that are read once both gestures are over, so the expected totals cover the pair: one
 * drag, one move, one click and two presses.
 */
#include <gtest/gtest.h>

#include "engine/reactive/DisposableBag.h"
#include "engine/ui/Button.h"

#include "game/Events.h"
#include "game/app_core/InputScene.h"

#include "tests/support/UiCanvas.h"
#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;

const char* LEVEL = R"({"format":1,"name":"L","size":[3,3],
  "waypoints":[{"cell":[0,0]},{"cell":[2,1],"objectPassable":true},{"cell":[0,2]}],
  "cubes":[{"cell":[1,1],"walkable":["Top","Back"]}]})";

// The board and a button under the main scene's input manager: its full-screen input image sees
// every press without taking any.
TEST(InputSceneTest, AFlickOnTheBoardAndATapOnAButtonReachThemUnderTheInputManager) {
    Testing::GameplayHost game;
    auto* input = Quillmoor::AppCore::InputScene::Build();
    Testing::UiCanvas canvas("Buttons");
    auto* button = canvas.AddImage("Button", Engine::Rect{20.f, 20.f, 160.f, 160.f})
                       ->GetSceneObject()
                       .AddComponent<Engine::Button>();
    game.Play(LEVEL);
    int clicks = 0, moved = 0, pressesSeen = 0, dragsSeen = 0;
    // Declared after the counters and therefore destroyed before them, since the handlers added to
    // it hold references to those locals.
    Engine::DisposableBag bag;
    button->OnClick().Subscribe([&] { ++clicks; }).AddTo(bag);
    Quillmoor::Events::CubeMoved.Subscribe([&] { ++moved; }).AddTo(bag);
    input->OnPointerDown.Subscribe([&](glm::vec2) { ++pressesSeen; }).AddTo(bag);
    input->OnDragBegin.Subscribe([&](glm::vec2) { ++dragsSeen; }).AddTo(bag);

    game.FlickCube({1, 1}, {0.f, 1.f});
    game.Settle();
    // The point lies inside the button's rectangle, which starts at 20 and is 160 wide: 20 + 80 =
    // 100.
    game.Host().Tap({100.f, 100.f});

    EXPECT_NE(game.CubeAt({1, 2}), nullptr) << "the cube rolled one cell up";
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(clicks, 1) << "the button took its tap";
    EXPECT_EQ(pressesSeen, 2) << "the input manager saw both presses";
    EXPECT_EQ(dragsSeen, 1);
}

} // namespace
