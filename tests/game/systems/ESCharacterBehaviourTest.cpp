#include <gtest/gtest.h>

#include "engine/core/Time.h"

#include "game/Events.h"
#include "game/app_managers/MCamera.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MWorld.h"
#include "game/components/CCharacterView.h"
#include "game/systems/ESCharacterBehaviour.h"

#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::Components::CharacterViewStates;

const glm::vec2 RIGHT{1.f, 0.f}, UP{0.f, 1.f};

// A at (0,0), B at (2,0), C at (2,2). The cube at (1,1) with a path on Back opens A -> B when it
// rolls down onto (1,0). The cube at (2,1) is passable from the start, so B -> C is open as soon
// as the character stands on B; it walks on only after the next roll.
const char* LEVEL = R"({"format":1,"name":"L","size":[3,3],
  "waypoints":[{"cell":[0,0]},{"cell":[2,0]},{"cell":[2,2]}],
  "cubes":[{"cell":[1,1],"walkable":["Back"]},{"cell":[2,1],"walkable":["Top"]}]})";

class ESCharacterBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { game.Play(LEVEL); }
    glm::vec3 CharacterPosition() { return game.World().Player.Value()->GetTransform().GetPosition(); }
    static glm::vec3 OnCell(Int2 cell) { return cell.ToXZVector() + Quillmoor::Systems::ESCharacterBehaviour::OFFSET; }

    Testing::GameplayHost game{true};
    std::vector<std::string> events;
    Engine::Disposable walks = Quillmoor::Events::PlayerMoved.Subscribe(
        [this](const bool& starts) { events.push_back(starts ? "walk" : "arrived"); });
    Engine::Disposable wins = Quillmoor::Events::WinConditionReached.Subscribe([this] { events.push_back("win"); });
};

TEST_F(ESCharacterBehaviourTest, WalksWaypointToWaypointAndDancesAtTheLast) {
    ASSERT_TRUE(game.World().Player.Value());
    EXPECT_EQ(CharacterPosition(), OnCell({0, 0}));
    game.FlickCube({1, 1}, {0.f, -1.f}); // opens A -> B
    game.Settle(2.f);
    EXPECT_EQ(events, (std::vector<std::string>{"walk", "arrived"}));
    EXPECT_EQ(CharacterPosition(), OnCell({2, 0}));
    EXPECT_EQ(game.World().Player.Value()->CurrentWaypoint, 1);

    game.FlickCube({1, 0}, UP); // any roll: B -> C has been open all along
    game.Settle(2.f);
    EXPECT_EQ(events, (std::vector<std::string>{"walk", "arrived", "walk", "win"}));
    EXPECT_EQ(CharacterPosition(), OnCell({2, 2}));
    auto* view = game.World().Player.Value()->GetComponent<Quillmoor::Components::CCharacterView>();
    EXPECT_EQ(view->CurrentState.Value(), CharacterViewStates::Dance);
}

TEST_F(ESCharacterBehaviourTest, AWalkTakesTimePerTileRunPerStep) {
    // A -> (1,0) -> B: three nodes, two steps of 0.2 s each.
    game.FlickCube({1, 1}, {0.f, -1.f});
    ASSERT_TRUE(game.Host().RunUntil([this] { return !events.empty(); }, 120));
    const double start = Engine::Time::ScaledTime();
    ASSERT_TRUE(game.Host().RunUntil([this] { return events.size() == 2; }, 120));
    EXPECT_NEAR(Engine::Time::ScaledTime() - start, 0.4, 1.5 / 60.0);
}

TEST_F(ESCharacterBehaviourTest, AResetDuringAWalkPutsTheCharacterBackAtOnce) {
    game.FlickCube({1, 1}, {0.f, -1.f});
    ASSERT_TRUE(game.Host().RunUntil([this] { return !events.empty(); }, 120));
    game.Host().Step(8); // part of the way
    EXPECT_NE(CharacterPosition(), OnCell({0, 0}));
    Quillmoor::Events::LevelReset.Execute();
    EXPECT_EQ(CharacterPosition(), OnCell({0, 0}));
    EXPECT_NEAR(std::abs(glm::dot(game.World().Player.Value()->GetTransform().GetRotation(), glm::quat(1, 0, 0, 0))),
                1.f, 1e-6f)
        << "facing +z";
    game.Settle(1.f);
    EXPECT_EQ(CharacterPosition(), OnCell({0, 0})) << "the walk does not go on";
    EXPECT_EQ(game.World().Player.Value()->CurrentWaypoint, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"walk"}));
}

TEST_F(ESCharacterBehaviourTest, AnOpenPathIsOnlyWalkedAfterARoll) {
    game.FlickCube({1, 1}, {0.f, -1.f});
    game.Settle(2.f);
    ASSERT_EQ(game.World().Player.Value()->CurrentWaypoint, 1);
    game.Settle(2.f);
    EXPECT_EQ(events.size(), 2u) << "standing at B with B -> C open, nothing happens without a roll";
    EXPECT_EQ(CharacterPosition(), OnCell({2, 0}));
}

TEST(ManagersGoneTest, SystemsSkipADestroyedManagerInsteadOfUsingIt) {
    // The rolling-cube, character and grid systems and the world manager keep the managers they
    // resolved; once one is destroyed, selection, rolls, walks and the reset go on without it, or
    // stop where the level can no longer be reached.
    using namespace Quillmoor::AppManagers;
    const struct {
        const char* gone;
        Engine::Object* (*find)();
        bool rolls;
    } cases[] = {
        {"MCamera", []() -> Engine::Object* { return MCamera::Resolve(); }, true},
        {"MConfig", []() -> Engine::Object* { return MConfig::Resolve(); }, true},
        {"MWorld", []() -> Engine::Object* { return MWorld::Resolve(); }, false},
    };
    for (const auto& c : cases) {
        Testing::GameplayHost game{true};
        game.Play(LEVEL);
        std::vector<std::string> walks;
        Engine::Disposable watch = Quillmoor::Events::PlayerMoved.Subscribe(
            [&walks](const bool& starts) { walks.push_back(starts ? "walk" : "arrived"); });
        // Taken before the manager goes: the host reaches the level through the world manager.
        const Engine::Ref<Quillmoor::DataContainers::LevelData> level(&game.Level());
        const glm::vec2 cube = game.ScreenOfCube({1, 1});
        ASSERT_NE(c.find(), nullptr) << c.gone;
        Engine::Object::Destroy(c.find());
        game.Host().Step();                                                                     // frees it
        game.Host().Drag(cube, cube + glm::vec2(0.f, -Testing::GameplayHost::FLICK_PIXELS), 4); // opens A -> B
        game.Settle(2.f);
        const std::vector<std::string> expected =
            c.rolls ? std::vector<std::string>{"walk", "arrived"} : std::vector<std::string>{};
        EXPECT_EQ(walks, expected) << c.gone;
        EXPECT_EQ(level->PlayerTurns.size(), c.rolls ? 1u : 0u) << c.gone;
        Quillmoor::Events::LevelReset.Execute();
        game.Settle(1.f);
        EXPECT_TRUE(level->PlayerTurns.empty()) << c.gone;
        EXPECT_NE(level->GetElement({1, 1}), nullptr) << c.gone << ": the cube stands on its first cell";
    }
}

} // namespace
