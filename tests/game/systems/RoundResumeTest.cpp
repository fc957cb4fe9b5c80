// The round in progress kept in the store: its text form, putting it back on a freshly loaded
// level (cells, sides on top, waypoint, character and stars, with undo still working), records
// that do not fit, and the whole game brought back after a kill mid-level.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/data/SqlitePreferenceStore.h"

#include "game/Events.h"
#include "game/app_core/AutoPlayer.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/components/CWaypointCube.h"
#include "game/data_containers/RoundRecord.h"
#include "game/systems/ESCharacterBehaviour.h"
#include "game/systems/RoundResume.h"
#include "game/ui/UIWMain.h"

#include "tests/support/TempDirectory.h"
#include "tests/support/game/GameHost.h"
#include "tests/support/game/GameplayHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::AppManagers::MData;
using Quillmoor::AppManagers::MWorld;
using Quillmoor::Components::CubeSides;
using Quillmoor::DataContainers::RoundRecord;
using Quillmoor::Systems::RoundResume;

// A at (0,0), B at (2,0), C at (2,2). Rolling the cube at (1,1) down puts its Back face up on
// (1,0) and opens A -> B: the character walks there and picks up B's star.
const char* LEVEL = R"({"format":1,"name":"L","size":[3,3],
  "waypoints":[{"cell":[0,0]},{"cell":[2,0]},{"cell":[2,2]}],
  "cubes":[{"cell":[1,1],"walkable":["Back"]},{"cell":[2,1],"walkable":["Top"]}]})";

glm::vec3 OnCell(Int2 cell) {
    return cell.ToXZVector() + Quillmoor::Systems::ESCharacterBehaviour::OFFSET;
}

/// The record of LEVEL after the roll down and the walk to B, made by playing it.
RoundRecord RecordAfterWalkToB() {
    Testing::GameplayHost game(true);
    game.Play(LEVEL);
    game.FlickCube({1, 1}, {0.f, -1.f});
    game.Settle(2.f);
    EXPECT_EQ(game.World().Player.Value()->CurrentWaypoint, 1);
    return RoundResume::Record(game.Level(), game.World().Player.Value().Get());
}

TEST(RoundRecordTest, TheTextGivesBackTheRecordAndAnythingElseIsRefused) {
    const RoundRecord record{"Level_07",
                             {{1, Int2::down, {0, {0.1f, 0.5f, -2.f}, {1.f, 0.f, 0.f, 0.f}, {true, true, false}}},
                              {0, Int2::left, {1, {2.f, 0.5f, 1.f / 3.f}, {0.f, 0.f, 1.f, 0.f}, {true, false, false}}}},
                             {1, {2.f, 0.5f, 1.f / 3.f}, {0.70710677f, 0.f, 0.70710677f, 0.f}, {false, false, false}}};
    const std::string text = record.Write();
    EXPECT_EQ(RoundRecord::Parse(text), record);
    const RoundRecord none{"L", {}, {0, {}, {}, {true}}};
    EXPECT_EQ(RoundRecord::Parse(none.Write()), none);

    for (const std::string& bad :
         {std::string(), std::string("round 2\nlevel L\nnow 0 0 0 0 1 0 0 0 1\n"), text.substr(0, text.size() / 2),
          text + "now 0 0 0 0 1 0 0 0 1\n", std::string("round 1\nlevel L\nnow 0 0 0 0 1 0 0 0 12\n"),
          std::string("round 1\nlevel L\nturn x 1 0 0 0 0 0 1 0 0 0 1\nnow 0 0 0 0 1 0 0 0 1\n")}) {
        EXPECT_FALSE(RoundRecord::Parse(bad)) << bad;
    }
}

TEST(RoundResumeTest, AKeptRoundComesBackOnAFreshLevelAndItsRollCanBeUndone) {
    const auto record = RoundRecord::Parse(RecordAfterWalkToB().Write());
    ASSERT_TRUE(record);
    ASSERT_EQ(record->turns.size(), 1u);

    Testing::GameplayHost game(true);
    game.Play(LEVEL);
    auto& player = *game.World().Player.Value().Get();
    auto& star = *game.Level().PlayerWaypoints[1]->GetComponent<Quillmoor::Components::CWaypointCube>();
    ASSERT_TRUE(RoundResume::Apply(*record, game.Level(), &player));
    game.Host().Step();
    auto* cube = game.CubeAt({1, 0});
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(game.Level().GetElement({1, 1}), nullptr) << "the cell it rolled from is empty";
    EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Back);
    EXPECT_TRUE(game.Level().GetElement({1, 0})->PlayerPassable);
    EXPECT_EQ(player.CurrentWaypoint, 1);
    EXPECT_EQ(player.GetTransform().GetPosition(), OnCell({2, 0}));
    EXPECT_TRUE(star.StarCollected.Value());
    EXPECT_FALSE(star.StarParent->IsActiveSelf());
    EXPECT_EQ(game.Level().Moves.Value(), 1);
    EXPECT_EQ(RoundResume::Record(game.Level(), &player), *record) << "the board reads back as it was kept";

    game.PressKey(Engine::Key::Z);
    game.Settle(1.f);
    EXPECT_EQ(game.CubeAt({1, 1}), cube);
    EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Top);
    EXPECT_EQ(player.CurrentWaypoint, 0);
    EXPECT_EQ(player.GetTransform().GetPosition(), OnCell({0, 0}));
    EXPECT_FALSE(star.StarCollected.Value());
    EXPECT_TRUE(star.StarParent->IsActiveSelf());
    EXPECT_EQ(game.Level().Moves.Value(), 0);
}

TEST(RoundResumeTest, ARecordThatDoesNotFitTheLevelChangesNothing) {
    const RoundRecord good = RecordAfterWalkToB();
    std::vector<std::pair<std::string, RoundRecord>> cases;
    auto with = [&](const std::string& name, auto change) {
        RoundRecord record = good;
        change(record);
        cases.emplace_back(name, record);
    };
    with("another level", [](RoundRecord& r) { r.level = "Level_01"; });
    with("off the grid", [](RoundRecord& r) { r.turns.push_back({0, Int2::down, r.now}); });
    with("into the other cube", [](RoundRecord& r) { r.turns[0] = {1, Int2::left, r.turns[0].before}; });
    with("onto a waypoint", [](RoundRecord& r) { r.turns[0] = {1, Int2::down, r.turns[0].before}; });
    with("an unknown cube", [](RoundRecord& r) { r.turns[0].cube = 2; });
    with("not one step", [](RoundRecord& r) { r.turns[0].dir = {1, 1}; });
    with("an unknown waypoint", [](RoundRecord& r) { r.now.waypoint = 3; });
    with("too few stars", [](RoundRecord& r) { r.turns[0].before.starsLeft.pop_back(); });

    Testing::GameplayHost game(true);
    game.Play(LEVEL);
    auto& player = *game.World().Player.Value().Get();
    const RoundRecord fresh = RoundResume::Record(game.Level(), &player);
    const std::string board = RoundResume::Board(game.Level());
    for (const auto& [name, record] : cases) {
        EXPECT_FALSE(RoundResume::Apply(record, game.Level(), &player)) << name;
        EXPECT_EQ(RoundResume::Record(game.Level(), &player), fresh) << name;
        EXPECT_EQ(RoundResume::Board(game.Level()), board) << name;
    }
}

/// The whole game on `folder`, with the tutorial done and progress at the third level.
void StartAtLevelThree(const Testing::TempDirectory& folder) {
    Engine::SqlitePreferenceStore store(folder.Path() / Engine::SqlitePreferenceStore::FILE_NAME);
    store.SetInt(MData::LEVEL_KEY, 2);
    store.SetInt(MData::TUTORIAL_COMPLETED_KEY, 1);
    ASSERT_TRUE(store.Save());
}

void PressPlay(Testing::GameHost& game) {
    auto* menu = game.Entity<Quillmoor::UI::UIWMain>();
    ASSERT_TRUE(menu && menu->IsOpen.Value());
    Engine::Button* play = Quillmoor::AppCore::AutoPlayer::FirstLiveButton(menu->GetSceneObject());
    ASSERT_NE(play, nullptr);
    game.Tap(*play);
    game.Wait(1.5f);
}

Quillmoor::DataContainers::LevelData& LevelOf(Testing::GameHost& game) {
    return *game.Manager<MWorld>()->CurrentLevel.Value().Get();
}

TEST(RoundResumeGameTest, AGameKilledMidLevelComesBackWithItsRollsAndPlaysOnAsANewRound) {
    Testing::TempDirectory folder;
    StartAtLevelThree(folder);
    std::string board;
    {
        Testing::GameHost game(folder.Path());
        PressPlay(game);
        game.PlaySolutionStartOnScreen(1);
        ASSERT_EQ(LevelOf(game).Moves.Value(), 1);
        board = RoundResume::Board(LevelOf(game));
        // Left without a save of its own: what the store holds is what the rolls wrote.
    }
    Testing::GameHost game(folder.Path());
    EXPECT_TRUE(game.Entity<Quillmoor::UI::UIWMain>()->IsOpen.Value());
    EXPECT_EQ(LevelOf(game).Moves.Value(), 1) << "the roll is made before the menu shows";
    EXPECT_EQ(RoundResume::Board(LevelOf(game)), board);

    int started = 0;
    Engine::Disposable counting = Quillmoor::Events::RoundStarted.Subscribe([&started] { ++started; });
    PressPlay(game);
    EXPECT_EQ(started, 1) << "the resumed round starts as any round does";
    EXPECT_EQ(RoundResume::Board(LevelOf(game)), board) << "the round starts on the board as it was";

    game.Host().Host().KeyDown(Engine::Key::Z);
    game.Host().Step();
    game.Host().Host().KeyUp(Engine::Key::Z);
    game.Wait(1.f);
    EXPECT_EQ(LevelOf(game).Moves.Value(), 0);
    const auto kept = RoundRecord::Parse(game.Manager<MData>()->RoundInProgress());
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->turns.empty()) << "the undo is kept too";
}

TEST(RoundResumeGameTest, AKeptRoundThatNoLongerFitsIsDroppedWithOneWarning) {
    Testing::TempDirectory folder;
    StartAtLevelThree(folder);
    std::string level;
    {
        Testing::GameHost game(folder.Path());
        level = LevelOf(game).Description.name;
    }
    {
        Engine::SqlitePreferenceStore store(folder.Path() / Engine::SqlitePreferenceStore::FILE_NAME);
        // The third level's cube rolled forty times to the right: off any grid.
        RoundRecord record{level, {}, {0, {}, {}, {true, true}}};
        record.turns.assign(40, {0, Int2::right, record.now});
        store.SetString(MData::ROUND_IN_PROGRESS_KEY, record.Write());
        ASSERT_TRUE(store.Save());
    }
    Engine::LogCapture logs;
    Testing::GameHost game(folder.Path());
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning, "kept round"), 1u);
    EXPECT_EQ(LevelOf(game).Moves.Value(), 0);
    EXPECT_TRUE(game.Entity<Quillmoor::UI::UIWMain>()->IsOpen.Value());
    EXPECT_EQ(game.Manager<MData>()->RoundInProgress(), "");
}

} // namespace
