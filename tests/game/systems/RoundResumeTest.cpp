// The round in progress kept in the store: its text form, putting it back on a freshly loaded
// level (cells, sides on top, waypoint, character and stars, with undo still working), records
// that do not fit, a round kept during a walk that walks on when it starts, and the whole game
// brought back after a kill mid-level and after a kill during the winning walk, a win brought back
// by kills on its round-end screen reported to analytics once, and a round left for the menu that
// a later launch does not bring back.
#include <algorithm>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/data/SqlitePreferenceStore.h"
#include "engine/services/AnalyticsLog.h"

#include "game/Events.h"
#include "game/app_core/SolutionPlayback.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/components/CWaypointCube.h"
#include "game/data_containers/RoundRecord.h"
#include "game/systems/ESCharacterBehaviour.h"
#include "game/systems/RoundResume.h"
#include "game/ui/UIPPause.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"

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

// The tests compare this with the character's position for exact equality, so it has to be built
// from the same offset constant the character's own code uses, with no tolerance to hide a
// difference.
glm::vec3 OnCell(Int2 cell) {
    return cell.ToXZVector() + Quillmoor::Systems::ESCharacterBehaviour::OFFSET;
}

/// The record of LEVEL after the roll down and the walk to B, made by playing it.
RoundRecord RecordAfterWalkToB() {
    // The host lives in this function alone, so a test that applies the returned record does it on
    // a level that shares no state with the one played here.
    Testing::GameplayHost game(true);
    game.Play(LEVEL);
    // The flick along negative y rolls the cube from (1,1) to (1,0), the one gap between A at
    // (0,0) and B at (2,0).
    game.FlickCube({1, 1}, {0.f, -1.f});
    game.Settle(2.f);
    // An EXPECT rather than an ASSERT, because GoogleTest's fatal checks return without a value
    // and cannot stand in a function that returns a record.
    EXPECT_EQ(game.World().Player.Value()->CurrentWaypoint, 1);
    return RoundResume::Record(game.Level(), game.World().Player.Value().Get());
}

TEST(RoundRecordTest, TheTextGivesBackTheRecordAndAnythingElseIsRefused) {
    // Values such as 1/3 and 0.70710677 have no short exact decimal form, so the equality below
    // holds only if the text carries enough digits to restore the same floats. The two rolls also
    // differ in cube, direction, waypoint and stars, so swapped or shared entries would show.
    const RoundRecord record{"Level_07",
                             {{1, Int2::down, {0, {0.1f, 0.5f, -2.f}, {1.f, 0.f, 0.f, 0.f}, {true, true, false}}},
                              {0, Int2::left, {1, {2.f, 0.5f, 1.f / 3.f}, {0.f, 0.f, 1.f, 0.f}, {true, false, false}}}},
                             {1, {2.f, 0.5f, 1.f / 3.f}, {0.70710677f, 0.f, 0.70710677f, 0.f}, {false, false, false}}};
    const std::string text = record.Write();
    EXPECT_EQ(RoundRecord::Parse(text), record);
    // A round without a roll is still a valid record: the list of turns may be empty, as it is
    // after an undo of the first roll.
    const RoundRecord none{"L", {}, {0, {}, {}, {true}}};
    EXPECT_EQ(RoundRecord::Parse(none.Write()), none);
    RoundRecord walking = record;
    walking.walking = true;
    EXPECT_EQ(RoundRecord::Parse(walking.Write()), walking);
    // The equality above would also pass if comparing records overlooked the flag; the differing
    // texts show that it really is written out.
    EXPECT_NE(walking.Write(), text);

    // Apart from the first, these are near misses of a good text: another number after "round", a
    // text cut in half, a second closing line, a star digit of 2, a misspelled "walk", both a
    // "walk" and a "now" line, and a letter where a cube index belongs. Parsing has to refuse the
    // whole text rather than return the part it could read.
    for (const std::string& bad :
         {std::string(), std::string("round 2\nlevel L\nnow 0 0 0 0 1 0 0 0 1\n"), text.substr(0, text.size() / 2),
          text + "now 0 0 0 0 1 0 0 0 1\n", std::string("round 1\nlevel L\nnow 0 0 0 0 1 0 0 0 12\n"),
          std::string("round 1\nlevel L\nwalks 0 0 0 0 1 0 0 0 1\n"),
          std::string("round 1\nlevel L\nwalk 0 0 0 0 1 0 0 0 1\nnow 0 0 0 0 1 0 0 0 1\n"),
          std::string("round 1\nlevel L\nturn x 1 0 0 0 0 0 1 0 0 0 1\nnow 0 0 0 0 1 0 0 0 1\n")}) {
        EXPECT_FALSE(RoundRecord::Parse(bad)) << bad;
    }
}

TEST(RoundResumeTest, AKeptRoundComesBackOnAFreshLevelAndItsRollCanBeUndone) {
    // The record passes through its text form here, as it does when it is read back from the
    // store, so a loss in writing would surface in the checks on the board too.
    const auto record = RoundRecord::Parse(RecordAfterWalkToB().Write());
    ASSERT_TRUE(record);
    // The one roll is cube 0 going down from (1,1), and the checks below rely on there being
    // exactly one.
    ASSERT_EQ(record->turns.size(), 1u);

    Testing::GameplayHost game(true);
    game.Play(LEVEL);
    auto& player = *game.World().Player.Value().Get();
    auto& star = *game.Level().PlayerWaypoints[1]->GetComponent<Quillmoor::Components::CWaypointCube>();
    // The record goes onto a level on which nothing has been played: cube 0 is still at (1,1) with
    // its Top up and the character stands at A.
    ASSERT_TRUE(RoundResume::Apply(*record, game.Level(), &player));
    // One frame is too short for a roll or a walk to play, so what is checked next must have been
    // put in place at once and not animated.
    game.Host().Step();
    auto* cube = game.CubeAt({1, 0});
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(game.Level().GetElement({1, 1}), nullptr) << "the cell it rolled from is empty";
    EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Back);
    // Back is the side LEVEL lists as walkable for this cube, so with Back up the cell under it
    // has to open for the character. A cube moved without being turned would fail here.
    EXPECT_TRUE(game.Level().GetElement({1, 0})->PlayerPassable);
    EXPECT_EQ(player.CurrentWaypoint, 1);
    EXPECT_EQ(player.GetTransform().GetPosition(), OnCell({2, 0}));
    EXPECT_TRUE(star.StarCollected.Value());
    EXPECT_FALSE(star.StarParent->IsActiveSelf());
    EXPECT_EQ(game.Level().Moves.Value(), 1);
    // Reading the board gives the record it was made from, so a round that is kept, brought back
    // and kept again does not drift.
    EXPECT_EQ(RoundResume::Record(game.Level(), &player), *record) << "the board reads back as it was kept";

    // The undo has to work from the restored history, since no roll was made in this game. It
    // takes the state kept before turn 0: waypoint 0, B's star present, and the move count going
    // from 1 to 0.
    game.PressKey(Engine::Key::Z);
    game.Settle(1.f);
    // Comparing pointers shows that the same cube went back to (1,1), not that another one now
    // stands there.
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
    // Each case starts from a fresh copy of the fitting record and spoils one thing, so a refusal
    // can be put down to that change alone.
    auto with = [&](const std::string& name, auto change) {
        RoundRecord record = good;
        change(record);
        cases.emplace_back(name, record);
    };
    with("another level", [](RoundRecord& r) { r.level = "Level_01"; });
    // The first roll takes cube 0 to (1,0), and another one down would take it to (1,-1). The
    // first turn fits and the second does not, so the list has to be judged as a whole before the
    // board is touched.
    with("off the grid", [](RoundRecord& r) { r.turns.push_back({0, Int2::down, r.now}); });
    // Cube 1 stands at (2,1); one step left is (1,1), where cube 0 still is because its own roll
    // has been replaced.
    with("into the other cube", [](RoundRecord& r) { r.turns[0] = {1, Int2::left, r.turns[0].before}; });
    // One step down from (2,1) is (2,0), the cell of waypoint B.
    with("onto a waypoint", [](RoundRecord& r) { r.turns[0] = {1, Int2::down, r.turns[0].before}; });
    // LEVEL has two cubes, numbered 0 and 1, so 2 is the first index out of range.
    with("an unknown cube", [](RoundRecord& r) { r.turns[0].cube = 2; });
    with("not one step", [](RoundRecord& r) { r.turns[0].dir = {1, 1}; });
    // The waypoints are numbered 0 to 2, so 3 is one past the end.
    with("an unknown waypoint", [](RoundRecord& r) { r.now.waypoint = 3; });
    // The list needs one entry for each of the three waypoints. The short one sits in the state
    // before the roll, so the kept history has to be checked as well as the current state.
    with("too few stars", [](RoundRecord& r) { r.turns[0].before.starsLeft.pop_back(); });

    Testing::GameplayHost game(true);
    game.Play(LEVEL);
    auto& player = *game.World().Player.Value().Get();
    // The state before the first attempt is the yardstick for all the cases, which share one
    // level: a refused record that left a trace would fail its own checks and could fail those of
    // the cases after it.
    const RoundRecord fresh = RoundResume::Record(game.Level(), &player);
    const std::string board = RoundResume::Board(game.Level());
    for (const auto& [name, record] : cases) {
        EXPECT_FALSE(RoundResume::Apply(record, game.Level(), &player)) << name;
        EXPECT_EQ(RoundResume::Record(game.Level(), &player), fresh) << name;
        EXPECT_EQ(RoundResume::Board(game.Level()), board) << name;
    }
}

/// The record of LEVEL made a few frames into the walk to B that the roll down opens, as the
/// round keeper makes it then.
RoundRecord RecordDuringWalkToB() {
    Testing::GameplayHost game(true);
    game.Play(LEVEL);
    bool walking = false;
    // Subscribed before the flick, so that the event marking the start of the walk cannot be
    // missed.
    Engine::Disposable walks =
        Quillmoor::Events::PlayerMoved.Subscribe([&walking](const bool& moving) { walking = moving; });
    game.FlickCube({1, 1}, {0.f, -1.f});
    // The walk begins only once the roll has opened the way, hence the wait for the event instead
    // of a fixed time; 120 frames is the limit if it never comes.
    EXPECT_TRUE(game.Host().RunUntil([&walking] { return walking; }, 120));
    // When the event comes the character may still stand exactly on A. A few more frames carry it
    // off the cell, which the check below makes sure of, so the record is really taken between two
    // waypoints.
    for (int frame = 0; frame < 5; ++frame) {
        game.Host().Step();
    }
    const auto& player = *game.World().Player.Value().Get();
    EXPECT_NE(player.GetTransform().GetPosition(), OnCell({0, 0})) << "the character is on its way";
    // The flag tells the recording that a walk is under way; in the record of the finished walk
    // above it is left out.
    return RoundResume::Record(game.Level(), &player, walking);
}

TEST(RoundResumeTest, ARoundKeptDuringAWalkStandsWhereItBeganAndWalksOnOnlyWhenTheRoundStarts) {
    const RoundRecord standing = RecordAfterWalkToB();
    const RoundRecord walking = RecordDuringWalkToB();
    ASSERT_TRUE(walking.walking);
    ASSERT_EQ(walking.turns.size(), 1u);
    // The roll itself is kept in the turns, while the current state equals the one before that
    // roll. Together they say that the way is open but has not been walked, so no position halfway
    // between cells is ever restored.
    EXPECT_EQ(walking.now, walking.turns[0].before) << "the walk is kept as not yet made";
    EXPECT_EQ(walking.now.position, OnCell({0, 0}));
    // The entries follow the waypoints A, B and C. A's is false because the character starts
    // there; B's must stay true, or the walk that is taken up later would find nothing to collect.
    EXPECT_EQ(walking.now.starsLeft, (std::vector<bool>{false, true, true})) << "B's star is still there";

    // Put back on a fresh level; the round starts; the rolls go on from there.
    struct Case {
        const char* name;
        RoundRecord record;
        int walksAtStart;
    };
    // The second case guards against a start that sets off a walk by itself: from B the way to C
    // is open over the cube at (2,1), yet a record without the flag must leave the character where
    // it stands.
    for (const Case& c : {Case{"kept during the walk", walking, 1}, Case{"kept at B, with B -> C open", standing, 0}}) {
        Testing::GameplayHost game(true);
        game.Play(LEVEL);
        auto& player = *game.World().Player.Value().Get();
        auto& starB = *game.Level().PlayerWaypoints[1]->GetComponent<Quillmoor::Components::CWaypointCube>();
        // Applied before the subscriptions below, so events sent while the round is being put back
        // do not enter the counts.
        ASSERT_TRUE(RoundResume::Apply(*RoundRecord::Parse(c.record.Write()), game.Level(), &player)) << c.name;
        std::vector<bool> moves;
        Engine::Disposable walks =
            Quillmoor::Events::PlayerMoved.Subscribe([&moves](const bool& moving) { moves.push_back(moving); });
        int pickups = 0;
        Engine::Disposable picked = starB.StarCollected.Subscribe([&pickups](const bool& taken) { pickups += taken; });
        // Subscribing may already report the value the star holds, which is true in the case kept
        // at B. Taking the count here and subtracting it later leaves only pickups made after this
        // point.
        const int pickupsBefore = pickups;
        // A full second without a round start: a walk taken up too early would show as an event in
        // the list.
        game.Settle(1.f);
        EXPECT_TRUE(moves.empty()) << c.name << ": behind the menu the character waits for the round";
        EXPECT_EQ(RoundResume::Record(game.Level(), &player), c.record) << c.name << ": it reads back as kept";

        Quillmoor::Events::RoundStarted.Execute();
        game.Settle(2.f);
        // A walk sends two events, true when it begins and false when it ends, so one walk gives 2
        // entries and no walk gives 0.
        EXPECT_EQ(int(moves.size()), 2 * c.walksAtStart) << c.name;
        EXPECT_EQ(player.CurrentWaypoint, 1) << c.name;
        EXPECT_EQ(player.GetTransform().GetPosition(), OnCell({2, 0})) << c.name;
        EXPECT_TRUE(starB.StarCollected.Value()) << c.name;
        EXPECT_EQ(pickups - pickupsBefore, c.walksAtStart) << c.name << ": B's star is taken once, by the walk";
        EXPECT_EQ(game.Level().Moves.Value(), 1) << c.name << ": no roll was needed";
        EXPECT_FALSE(RoundResume::Record(game.Level(), &player).walking) << c.name;

        // A second start must find nothing left to take up; if the flag outlived the first walk,
        // the count would rise beyond 2.
        Quillmoor::Events::RoundStarted.Execute();
        game.Settle(1.f);
        EXPECT_EQ(int(moves.size()), 2 * c.walksAtStart) << c.name << ": a walk is taken up once";
    }
}

/// The player's store in `folder` with the tutorial done and progress at the third level; whether
/// it was saved.
bool StartAtLevelThree(const Testing::TempDirectory& folder) {
    // The stored progress counts from zero, so 2 stands for the third level.
    return Testing::GameHost::StoreReturningPlayer(folder.Path(), 2);
}

/// Seconds from the tap on play until the round is under way.
constexpr float LAUNCHED = 1.5f;

TEST(RoundResumeGameTest, AGameKilledMidLevelComesBackWithItsRollsAndPlaysOnAsANewRound) {
    Testing::TempDirectory folder;
    ASSERT_TRUE(StartAtLevelThree(folder));
    std::string board;
    {
        // The inner block ends this run before the next one opens the same folder, which is why
        // the board's text is declared outside it.
        Testing::GameHost game(folder.Path());
        game.Launch(LAUNCHED);
        game.PlaySolutionStartOnScreen(1);
        ASSERT_EQ(game.Level().Moves.Value(), 1);
        board = RoundResume::Board(game.Level());
        // Left without a save of its own: what the store holds is what the rolls wrote.
    }
    // The second run has to find the roll in the store by itself. Nothing is pressed before the
    // checks below, so the round must be back as soon as the game has started up.
    Testing::GameHost game(folder.Path());
    EXPECT_TRUE(game.Entity<Quillmoor::UI::UIWMain>()->IsOpen.Value());
    EXPECT_EQ(game.Level().Moves.Value(), 1) << "the roll is made before the menu shows";
    EXPECT_EQ(RoundResume::Board(game.Level()), board);

    int started = 0;
    Engine::Disposable counting = Quillmoor::Events::RoundStarted.Subscribe([&started] { ++started; });
    game.Launch(LAUNCHED);
    EXPECT_EQ(started, 1) << "the resumed round starts as any round does";
    EXPECT_EQ(RoundResume::Board(game.Level()), board) << "the round starts on the board as it was";

    // Z takes back a roll made in the earlier run. The record then stays in the store with an
    // empty list of turns, so a kill after an undo does not bring the undone roll back.
    game.PressKey(Engine::Key::Z, 1.f);
    EXPECT_EQ(game.Level().Moves.Value(), 0);
    const auto kept = RoundRecord::Parse(game.Manager<MData>()->RoundInProgress());
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->turns.empty()) << "the undo is kept too";
}

/// What a restart after a kill at this moment finds in the store on disk.
struct OnDisk {
    int32_t level = 0;
    int32_t money = 0;
    bool roundKept = false;
    bool bestKept = false;
    // Comparing the whole struct lets a test name a complete state, such as level 3 with the
    // reward, no kept round and a best result, so one field that lags behind is noticed.
    bool operator==(const OnDisk&) const = default;
};

OnDisk ReadDisk(const Testing::TempDirectory& folder, const std::string& levelName) {
    // This is a store of its own on the file, so it reads what has been written to disk and not
    // what a running game holds in memory.
    const Engine::SqlitePreferenceStore store(folder.Path() / Engine::SqlitePreferenceStore::FILE_NAME);
    // A missing key reads as -1, which keeps it apart from a stored 0 such as the money of a
    // player who has earned nothing.
    return {store.GetInt(MData::LEVEL_KEY, -1), store.GetInt(MData::MONEY_KEY, -1),
            store.HasKey(MData::ROUND_IN_PROGRESS_KEY), store.HasKey(MData::BEST_MOVES_KEY_PREFIX + levelName)};
}

/// Makes the solution's last roll with a pointer drag and steps until the walk it opens is under
/// way, a few frames in.
void StartTheWinningWalk(Testing::GameHost& game, const Quillmoor::Utilities::LevelMove& last) {
    bool walking = false;
    Engine::Disposable walks = Quillmoor::Events::PlayerMoved.Subscribe([&walking](const bool& w) { walking = w; });
    auto playback = Quillmoor::AppCore::SolutionPlayback::Play(Engine::Ref<MWorld>(game.Manager<MWorld>()), {last});
    // A failed ASSERT leaves only this helper; the test that called it carries on, so its later
    // checks may fail as a consequence.
    ASSERT_TRUE(game.Host().RunUntil([&walking] { return walking; }, 600));
    game.Wait(0.1f);
}

/// Plays the third level up to its winning walk, then on for `seconds`, and kills the game there;
/// the board it had.
std::string PlayToTheWinAndKill(const Testing::TempDirectory& folder, float seconds) {
    Testing::GameHost game(folder.Path());
    game.Launch(LAUNCHED);
    const auto solution = game.SolutionOnScreen();
    // An empty board is the sign of failure here; the caller asserts that the text is not empty.
    if (solution.empty()) {
        return {};
    }
    // All rolls but the last are made first, so that the last one can be made separately and its
    // walk caught while it is under way.
    game.PlaySolutionStartOnScreen(solution.size() - 1);
    StartTheWinningWalk(game, solution.back());
    game.Wait(seconds);
    // The last roll counts as a move even while its walk is still going on.
    EXPECT_EQ(game.Level().Moves.Value(), int32_t(solution.size()));
    return RoundResume::Board(game.Level());
    // Killed: no quit sequence, no save of its own.
}

TEST(RoundResumeGameTest, AGameKilledInItsWinningWalkOrAtTheRoundEndIsWonByPressingPlayAloneAndPaysOnce) {
    struct Case {
        const char* name;
        float afterTheWalkBegan;
        bool roundEndShown;
    };
    // With no extra time the kill falls inside the walk, before the round has finished. After 3
    // seconds the round has finished, but its button has not been pressed. Both must resume alike,
    // because the win is saved only by the button.
    for (const Case& c : {Case{"in the winning walk", 0.f, false}, Case{"at the round-end window", 3.f, true}}) {
        Testing::TempDirectory folder;
        ASSERT_TRUE(StartAtLevelThree(folder));
        std::vector<bool> finished;
        Engine::Disposable ends =
            Quillmoor::Events::RoundFinished.Subscribe([&finished](const bool& won) { finished.push_back(won); });
        const std::string board = PlayToTheWinAndKill(folder, c.afterTheWalkBegan);
        ASSERT_FALSE(board.empty()) << c.name;
        EXPECT_EQ(finished.size(), c.roundEndShown ? 1u : 0u) << c.name;
        // The list outlives both runs. Emptied here, it holds only what the resumed round reports.
        finished.clear();

        Testing::GameHost game(folder.Path());
        const int32_t reward = game.RoundReward(2);
        auto& data = *game.Manager<MData>();
        EXPECT_EQ(data.Level.Value(), 2) << c.name;
        EXPECT_EQ(data.Money.Value(), 0) << c.name;
        // Taken before the launch, so the one game added by starting the resumed round can be told
        // from those counted earlier.
        const int32_t gamesPlayed = data.GamesPlayed.Value();
        const int32_t moves = game.Level().Moves.Value();
        const auto kept = RoundRecord::Parse(data.RoundInProgress());
        ASSERT_TRUE(kept) << c.name;
        // This holds at the round-end window too: the finished walk does not replace the record
        // made when it began, and that is what lets the next run walk it again and win.
        EXPECT_TRUE(kept->walking) << c.name;
        EXPECT_EQ(RoundResume::Board(game.Level()), board) << c.name;
        const auto& waypoints = game.Level().PlayerWaypoints;
        // The cell comes from the waypoint named in the record, since the position before the last
        // roll depends on the level's solution.
        EXPECT_EQ(game.Manager<MWorld>()->Player.Value()->GetTransform().GetPosition(),
                  OnCell(waypoints[size_t(kept->now.waypoint)]->GridPosition.Value()))
            << c.name << ": the character waits where the walk began";

        int started = 0;
        Engine::Disposable starts = Quillmoor::Events::RoundStarted.Subscribe([&started] { ++started; });
        game.Launch(LAUNCHED);
        // No roll is made in this run. The time is for the walk taken up at the start to reach its
        // end and for the round-end window to open.
        game.Wait(2.f);
        EXPECT_EQ(started, 1) << c.name;
        EXPECT_EQ(data.GamesPlayed.Value(), gamesPlayed + 1) << c.name << ": the resumed round counts as a game";
        EXPECT_EQ(finished, std::vector<bool>{true}) << c.name << ": won without a roll";
        EXPECT_EQ(game.Level().Moves.Value(), moves) << c.name;
        ASSERT_TRUE(game.IsOpen<Quillmoor::UI::UIWRoundEnd>()) << c.name;
        EXPECT_EQ(game.RoundEndText(Testing::GameHost::ROUND_END_REWARD), "+" + std::to_string(reward)) << c.name;
        EXPECT_EQ(data.Money.Value(), 0) << c.name << ": paid only by the button";
        ASSERT_TRUE(game.TapContinue()) << c.name;
        game.Wait(3.f);
        EXPECT_EQ(data.Money.Value(), reward) << c.name;
        EXPECT_EQ(data.Level.Value(), 3) << c.name;
        // The saved level went from 2 to 3, counted from zero; the number on the screen counts
        // from one and so shows 4.
        EXPECT_EQ(game.LevelOnScreen(), 4) << c.name;
        EXPECT_EQ(ReadDisk(folder, kept->level), (OnDisk{3, reward, false, true}))
            << c.name << ": a kill now keeps the win and its reward";
    }
}

TEST(RoundResumeGameTest, AKillAtAnyMomentOfAWonRoundsEndFindsTheRoundInProgressOrTheWinWithItsReward) {
    Testing::TempDirectory folder;
    ASSERT_TRUE(StartAtLevelThree(folder));
    Testing::GameHost game(folder.Path());
    const int32_t reward = game.RoundReward(2);
    const std::string levelName = game.Level().Description.name;
    // The two states a kill may leave behind: the old level with its round kept and nothing paid,
    // or the next level with the reward and the best result and no kept round.
    const OnDisk inProgress{2, 0, true, false};
    const OnDisk won{3, reward, false, true};
    game.Launch(LAUNCHED);
    const auto solution = game.SolutionOnScreen();
    ASSERT_FALSE(solution.empty());
    game.PlaySolutionStartOnScreen(solution.size() - 1);
    StartTheWinningWalk(game, solution.back());
    ASSERT_EQ(ReadDisk(folder, levelName), inProgress);

    // Every frame from the walk through the round-end window, its button and the menu.
    std::vector<std::string> seen;
    // A state is noted only when it differs from the last one noted, so several seconds of frames
    // shrink to the list of changes. A mixture, for example the next level saved with the money
    // still 0, is noted as "mixed" even if it lasts for one frame.
    auto look = [&] {
        const OnDisk now = ReadDisk(folder, levelName);
        const char* name = now == inProgress ? "in progress" : now == won ? "won" : "mixed";
        if (seen.empty() || seen.back() != name) {
            seen.emplace_back(name);
        }
    };
    game.Wait(4.f, look);
    ASSERT_TRUE(game.IsOpen<Quillmoor::UI::UIWRoundEnd>());
    ASSERT_TRUE(game.TapContinue());
    game.Wait(3.f, look);
    // Exactly one change means that level, money, best result and kept round reach the disk
    // together, and that nothing written later undoes the win.
    EXPECT_EQ(seen, (std::vector<std::string>{"in progress", "won"}));
    EXPECT_TRUE(game.Entity<Quillmoor::UI::UIWMain>()->IsOpen.Value());
}

/// What the runs on `folder` reported, from the analytics file each of them appends to: one line
/// per event, "<name> <parameters>" or "progression <status> <name>".
std::vector<std::string> ReportsOn(const Testing::TempDirectory& folder) {
    std::vector<std::string> reports;
    std::ifstream in(folder.Path() / Engine::AnalyticsLog::FILE_NAME);
    std::string line;
    while (std::getline(in, line)) {
        const auto report = nlohmann::ordered_json::parse(line, nullptr, false);
        EXPECT_FALSE(report.is_discarded()) << line;
        if (report.value("service", "") == "progression") {
            reports.push_back("progression " + report.value("status", "") + " " + report.value("name", ""));
        } else if (!report.is_discarded()) {
            // The ordered JSON type keeps the keys as they stand in the file and dump() adds no
            // spaces, so the result can be compared with literal text such as {"level":2}.
            reports.push_back(report.value("name", "") + " " + report.value("params", nlohmann::ordered_json()).dump());
        }
    }
    return reports;
}

/// The reports among `reports` that begin with `prefix`.
std::vector<std::string> Starting(const std::vector<std::string>& reports, const std::string& prefix) {
    std::vector<std::string> found;
    // Searching backwards from position 0 can match only at the very start, so a prefix found
    // later in a report does not count.
    std::copy_if(reports.begin(), reports.end(), std::back_inserter(found),
                 [&prefix](const std::string& report) { return report.rfind(prefix, 0) == 0; });
    return found;
}

TEST(RoundResumeGameTest, AWinBroughtBackByKillsOnItsRoundEndIsReportedOnceAndTheNextWinAgain) {
    Testing::TempDirectory folder;
    ASSERT_TRUE(StartAtLevelThree(folder));
    std::vector<bool> finished;
    Engine::Disposable ends =
        Quillmoor::Events::RoundFinished.Subscribe([&finished](const bool& won) { finished.push_back(won); });
    std::string levelName;
    {
        Testing::GameHost game(folder.Path());
        levelName = game.Level().Description.name;
        game.Launch(LAUNCHED);
        ASSERT_TRUE(game.WinLevelOnScreen());
        game.Wait(3.f);
        ASSERT_TRUE(game.IsOpen<Quillmoor::UI::UIWRoundEnd>());
        // Killed on the round-end screen: the win is not saved, the round is kept.
    }
    ASSERT_EQ(ReadDisk(folder, levelName), (OnDisk{2, 0, true, false}));
    // Killed once more on the round-end screen of the round brought back, then its button pressed.
    for (const bool press : {false, true}) {
        SCOPED_TRACE(press ? "the button pressed" : "killed again");
        finished.clear();
        Testing::GameHost game(folder.Path());
        game.Launch(LAUNCHED);
        game.Wait(2.f);
        // The round finishes in each of the three runs, so the single report checked at the end
        // cannot come from counting finished rounds.
        EXPECT_EQ(finished, std::vector<bool>{true}) << "the last walk wins the round again";
        ASSERT_TRUE(game.IsOpen<Quillmoor::UI::UIWRoundEnd>());
        if (press) {
            ASSERT_TRUE(game.TapContinue());
            game.Wait(3.f);
            EXPECT_EQ(game.Manager<MData>()->Level.Value(), 3);
            // A later win of another level, from its first roll, is a win of its own.
            game.Launch(LAUNCHED);
            ASSERT_TRUE(game.WinLevelOnScreen());
            game.Wait(3.f);
            ASSERT_TRUE(game.IsOpen<Quillmoor::UI::UIWRoundEnd>());
            ASSERT_TRUE(game.TapContinue());
            game.Wait(3.f);
            EXPECT_EQ(game.Manager<MData>()->Level.Value(), 4);
        }
    }

    const std::vector<std::string> reports = ReportsOn(folder);
    // The three finishes of the third level give one entry, with its index 2 counted from zero.
    // The progression reports below number the same level from one, hence level_3.
    EXPECT_EQ(Starting(reports, "level_completed"),
              (std::vector<std::string>{R"(level_completed {"level":2})", R"(level_completed {"level":3})"}));
    EXPECT_EQ(Starting(reports, "progression complete"),
              (std::vector<std::string>{"progression complete level_3", "progression complete level_4"}));
    EXPECT_EQ(Starting(reports, "level_result {\"" + levelName + "\""),
              std::vector<std::string>{"level_result {\"" + levelName + "\":\"win\"}"});
    // These reports are searched for the level number instead of being compared as a whole, so the
    // test does not depend on their other parameters.
    const std::vector<std::string> finishes = Starting(reports, "level_finish");
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_NE(finishes[0].find(R"("level_number":3)"), std::string::npos) << finishes[0];
    EXPECT_NE(finishes[1].find(R"("level_number":4)"), std::string::npos) << finishes[1];
    // Each run that starts the kept round reports that start, as it counts it as a game.
    EXPECT_EQ(Starting(reports, "progression start"),
              (std::vector<std::string>{"progression start level_3", "progression start level_3",
                                        "progression start level_3", "progression start level_4"}));
}

TEST(RoundResumeGameTest, ARoundLeftForTheMenuIsForgottenAtThePressAndTheNextLaunchStartsTheLevelAfresh) {
    struct Case {
        const char* name;
        bool leftMidRoll; // the pause comes while the roll still turns; it ends during the reload
        bool quit;        // the game is quit on the menu rather than killed
    };
    for (const Case& c :
         {Case{"a roll made, killed on the menu", false, false}, Case{"a roll made, quit on the menu", false, true},
          Case{"left while the roll turns, killed on the menu", true, false}}) {
        SCOPED_TRACE(c.name);
        Testing::TempDirectory folder;
        ASSERT_TRUE(StartAtLevelThree(folder));
        std::string fresh;
        std::string levelName;
        {
            Testing::GameHost game(folder.Path());
            // Read before the round starts, this is the untouched board that the next launch has
            // to show.
            fresh = RoundResume::Board(game.Level());
            levelName = game.Level().Description.name;
            game.Launch(LAUNCHED);
            if (c.leftMidRoll) {
                const auto solution = game.SolutionOnScreen();
                ASSERT_FALSE(solution.empty());
                auto playback = Quillmoor::AppCore::SolutionPlayback::Play(Engine::Ref<MWorld>(game.Manager<MWorld>()),
                                                                           {solution[0]});
                // The move count reaches 1 while the cube is still turning, so stopping on it
                // leaves the roll unfinished and, as the next check shows, not yet in the store.
                ASSERT_TRUE(game.Host().RunUntil([&game] { return game.Level().Moves.Value() == 1; }, 600));
                ASSERT_FALSE(ReadDisk(folder, levelName).roundKept) << "the roll is kept only when it ends";
            } else {
                game.PlaySolutionStartOnScreen(1);
                ASSERT_TRUE(ReadDisk(folder, levelName).roundKept) << "the roll is kept";
            }
            ASSERT_EQ(game.Level().Moves.Value(), 1);

            game.PressKey(Engine::Key::Escape, 1.f);
            auto* pause = game.Entity<Quillmoor::UI::UIPPause>();
            ASSERT_TRUE(pause && pause->IsOpen.Value());
            game.TapOn<Quillmoor::UI::UIPPause>("SafeArea/Card/MenuButton");
            // Read directly after the tap, before the wait for the menu, so a kill in between
            // would not bring the round back either.
            EXPECT_FALSE(ReadDisk(folder, levelName).roundKept) << "given up at the press";
            // The reload falls into this time, and so does the end of a roll that was still
            // turning. A finished roll is normally kept, so this is where the round just given up
            // could slip back into the store.
            game.Wait(3.f);
            ASSERT_TRUE(game.Entity<Quillmoor::UI::UIWMain>()->IsOpen.Value());
            EXPECT_EQ(game.Level().Moves.Value(), 0) << "the level behind the menu is reloaded afresh";
            EXPECT_FALSE(ReadDisk(folder, levelName).roundKept) << "nothing on the way to the menu kept it again";
            // Quitting runs the game's exit sequence, which the kill skips; neither way out may
            // put the round back.
            if (c.quit) {
                game.Quit();
            }
        }
        Testing::GameHost game(folder.Path());
        EXPECT_TRUE(game.Entity<Quillmoor::UI::UIWMain>()->IsOpen.Value());
        EXPECT_EQ(game.Level().Moves.Value(), 0);
        EXPECT_EQ(RoundResume::Board(game.Level()), fresh) << "the left round does not come back";
        EXPECT_EQ(game.Manager<MData>()->RoundInProgress(), "");
        EXPECT_EQ(ReadDisk(folder, levelName), (OnDisk{2, 0, false, false}));

        game.Launch(LAUNCHED);
        EXPECT_EQ(game.Level().Moves.Value(), 0) << "the round starts with no rolls";
        // Giving up one round must not switch the keeping off for the next.
        game.PlaySolutionStartOnScreen(1);
        EXPECT_TRUE(ReadDisk(folder, levelName).roundKept) << "the new round is kept as any is";
    }
}

TEST(RoundResumeGameTest, AKeptRoundThatNoLongerFitsIsDroppedWithOneWarning) {
    Testing::TempDirectory folder;
    ASSERT_TRUE(StartAtLevelThree(folder));
    std::string level;
    {
        // This run serves only to learn the level's name. A record with another name would be
        // refused for that reason, and the rolls would never be tried.
        Testing::GameHost game(folder.Path());
        level = game.Level().Description.name;
    }
    {
        Engine::SqlitePreferenceStore store(folder.Path() / Engine::SqlitePreferenceStore::FILE_NAME);
        // The third level's cube rolled forty times to the right: off any grid.
        RoundRecord record{level, {}, {0, {}, {}, {true, true}}};
        // The record is built and written like a real one, so the refusal has to come from the
        // rolls not fitting the level and not from unreadable text.
        record.turns.assign(40, {0, Int2::right, record.now});
        store.SetString(MData::ROUND_IN_PROGRESS_KEY, record.Write());
        ASSERT_TRUE(store.Save());
    }
    // The capture starts before the game, because the warning is given while the game starts up.
    Engine::LogCapture logs;
    Testing::GameHost game(folder.Path());
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning, "kept round"), 1u);
    EXPECT_EQ(game.Level().Moves.Value(), 0);
    EXPECT_TRUE(game.Entity<Quillmoor::UI::UIWMain>()->IsOpen.Value());
    // The refused record is gone as well, so the next launch has nothing to warn about again.
    EXPECT_EQ(game.Manager<MData>()->RoundInProgress(), "");
}

} // namespace
