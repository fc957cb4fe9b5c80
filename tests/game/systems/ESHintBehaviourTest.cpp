#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "game/Events.h"
#include "game/data_containers/LevelFile.h"
#include "game/systems/ESHintBehaviour.h"

#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Engine::Key;
using Quillmoor::Systems::ESHintBehaviour;
using Quillmoor::Utilities::HintResult;
using Quillmoor::Utilities::LevelHint;
using Quillmoor::Utilities::SolverOutcome;

const Int2 DIRECTIONS[] = {Int2::left, Int2::right, Int2::up, Int2::down};

class ESHintBehaviourTest : public ::testing::Test {
protected:
    ESHintBehaviour& Hints() { return *game.Host().Runtime().FindObjectsOfType<ESHintBehaviour>().front(); }
    HintResult HintHere() { return LevelHint::Find(game.Level()); }
    /// The search runs on a thread of its own and its answer is taken on the first frame after it
    /// ends: steps frames, giving the thread real time, until then (false after ten seconds).
    bool WaitForTheSearch() {
        for (int i = 0; i < 2000 && Hints().HintPending(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            game.Host().Step();
        }
        return !Hints().HintPending();
    }
    /// Asks for the hint with H and checks it is shown on its cube, pointing its way.
    Quillmoor::Utilities::LevelMove PressHint() {
        game.PressKey(Key::H);
        EXPECT_TRUE(WaitForTheSearch());
        const auto& shown = Hints().ShownHint();
        EXPECT_TRUE(shown);
        if (!shown) {
            return {};
        }
        auto* cube = game.CubeAt(shown->cell);
        EXPECT_NE(cube, nullptr);
        if (cube != nullptr) {
            EXPECT_TRUE(cube->HintGlow->IsActiveSelf());
            EXPECT_TRUE(cube->HintArrow->IsActiveSelf());
            // The arrow's +x is the roll's way on the grid (grid y is world z).
            const glm::vec3 way = cube->HintArrow->GetTransform().GetRotation() * glm::vec3(1.f, 0.f, 0.f);
            EXPECT_NEAR(way.x, float(shown->direction.x), 1e-5f);
            EXPECT_NEAR(way.z, float(shown->direction.y), 1e-5f);
        }
        return *shown;
    }
    /// Rolls the cube on `cell` toward `dir` with a flick; false when the rules refused it.
    bool Roll(Int2 cell, Int2 dir) {
        const size_t before = game.Level().PlayerTurns.size();
        game.FlickCube(cell, glm::vec2(float(dir.x), float(dir.y)));
        game.Settle(3.f);
        return game.Level().PlayerTurns.size() > before;
    }
    /// Makes some allowed roll other than `hint` that leaves the level winnable.
    void Detour(const Quillmoor::Utilities::LevelMove& hint) {
        for (const auto& cube : game.Level().Cubes) {
            const Int2 cell = cube->GridPosition.Value();
            for (const Int2 dir : DIRECTIONS) {
                if ((cell == hint.cell && dir == hint.direction) || !Roll(cell, dir)) {
                    continue;
                }
                if (HintHere().outcome == SolverOutcome::Solved && !won) {
                    return;
                }
                game.PressKey(Key::Z);
                game.Settle(1.f);
            }
        }
        ADD_FAILURE() << "no detour";
    }

    Testing::GameplayHost game{true};
    bool won = false;
    Engine::Disposable wins = Quillmoor::Events::WinConditionReached.Subscribe([this] { won = true; });
};

TEST_F(ESHintBehaviourTest, EachHintedRollTakesOneRollOffTheShortestWin) {
    for (const char* file : {"Level_05.json", "Level_08.json", "Level_11.json", "Level_14.json", "Level_18.json"}) {
        SCOPED_TRACE(file);
        won = false;
        game.PlayShipped(file);
        int par = HintHere().par;
        const int recordedPar = par;
        ASSERT_EQ(HintHere().outcome, SolverOutcome::Solved);
        bool detoured = false;
        int hinted = 0;
        while (!won) {
            const auto hint = PressHint();
            ++hinted;
            ASSERT_TRUE(Roll(hint.cell, hint.direction));
            EXPECT_FALSE(Hints().ShownHint()) << "gone once the roll is made";
            if (won) {
                EXPECT_EQ(par, 1) << "the win came with the last roll of the shortest";
                break;
            }
            const HintResult after = HintHere();
            ASSERT_EQ(after.outcome, SolverOutcome::Solved);
            EXPECT_EQ(after.par, par - 1);
            par = after.par;
            if (!detoured) {
                // Off the shortest way once: the hint starts from wherever the player stands.
                Detour(PressHint());
                detoured = true;
                EXPECT_FALSE(Hints().ShownHint());
                par = HintHere().par;
            }
        }
        EXPECT_TRUE(won);
        // The detour's roll may itself lie on another shortest way, so only the rolls made in all
        // (the hinted ones and the detour) are bounded by the recorded par.
        EXPECT_GE(game.Level().PlayerTurns.size(), size_t(recordedPar)) << "no win shorter than the par";
        EXPECT_GE(hinted + 1, recordedPar) << "the hints were followed from the start and after the detour";
    }
}

TEST_F(ESHintBehaviourTest, UndoTakesTheHintAwayAndTheNextHintStartsThere) {
    game.PlayShipped("Level_08.json");
    const auto first = PressHint();
    ASSERT_TRUE(Roll(first.cell, first.direction));
    const auto second = PressHint();
    game.PressKey(Key::Z);
    EXPECT_FALSE(Hints().ShownHint());
    EXPECT_FALSE(game.CubeAt(second.cell) && game.CubeAt(second.cell)->HintGlow->IsActiveSelf());
    game.Settle(1.f);
    const auto again = PressHint();
    EXPECT_EQ(again.cell, first.cell);
    EXPECT_EQ(again.direction, first.direction);
}

TEST_F(ESHintBehaviourTest, AStateThatCannotBeWonIsReported) {
    // The only cube between the two waypoints never shows a path.
    game.Play(R"({"format":1,"name":"L","size":[3,2],"waypoints":[{"cell":[0,0]},{"cell":[2,0]}],
                 "cubes":[{"cell":[1,0],"walkable":[]}]})");
    int unwinnable = 0;
    auto counting = Quillmoor::Events::LevelUnwinnable.Subscribe([&] { ++unwinnable; });
    game.PressKey(Key::H);
    ASSERT_TRUE(WaitForTheSearch());
    EXPECT_EQ(unwinnable, 1);
    EXPECT_FALSE(Hints().ShownHint());
    ASSERT_TRUE(Roll({1, 0}, Int2::up));
    Hints().RequestHint();
    ASSERT_TRUE(WaitForTheSearch());
    EXPECT_EQ(unwinnable, 2);
    EXPECT_EQ(Hints().LastResult()->outcome, SolverOutcome::Unsolvable);
}

TEST_F(ESHintBehaviourTest, ASearchOvertakenByARollIsDropped) {
    game.PlayShipped("Level_34.json"); // its search from the start takes the longest
    const auto start = HintHere();
    ASSERT_TRUE(start.next);
    Hints().RequestHint();
    ASSERT_TRUE(Hints().HintPending());
    // Any allowed roll before the search ends makes its answer stale.
    for (const Int2 dir : DIRECTIONS) {
        if (Roll(start.next->cell, dir)) {
            break;
        }
    }
    ASSERT_EQ(game.Level().PlayerTurns.size(), 1u);
    ASSERT_TRUE(WaitForTheSearch());
    EXPECT_FALSE(Hints().ShownHint());
    EXPECT_FALSE(Hints().LastResult());
}

TEST(LevelHintTest, PlayedRollsTheRulesRefuseAreNotSearched) {
    std::string error;
    auto level = Quillmoor::DataContainers::LevelFile::Parse(
        R"({"format":1,"name":"L","size":[3,2],"waypoints":[{"cell":[0,0]},{"cell":[2,0]}],
            "cubes":[{"cell":[1,0],"walkable":["Back"]}]})",
        "test", error);
    ASSERT_TRUE(level) << error;
    Quillmoor::Utilities::SolverOptions options;
    options.played = {{{1, 0}, Int2::left, 0}}; // onto a waypoint
    EXPECT_THROW(Quillmoor::Utilities::LevelSolver::Search(*level, options), std::invalid_argument);
    options.played = {{{1, 1}, Int2::up, 0}}; // not where the cube stands
    EXPECT_THROW(Quillmoor::Utilities::LevelSolver::Search(*level, options), std::invalid_argument);
    options.played = {{{1, 0}, Int2::up, 0}, {{1, 1}, Int2::down, 0}}; // up and back: upright again
    const auto back = Quillmoor::Utilities::LevelSolver::Search(*level, options);
    const auto fromStart = Quillmoor::Utilities::LevelSolver::Search(*level);
    EXPECT_EQ(back.outcome, fromStart.outcome);
    EXPECT_EQ(back.solution.Par(), fromStart.solution.Par());
    EXPECT_EQ(back.states, fromStart.states) << "the same search from the same state";
}

} // namespace
