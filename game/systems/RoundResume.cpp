/*
 * Turns a level in play into a plain record and plays such a record back onto a level. Capture
 * reads the scene into a state that points at star components; ToStand turns those into flags by
 * waypoint index, and FromStand reverses this for the level it is given. Record uses that path for
 * each turn and for the present stand. Apply has Fits try the whole record first and only then
 * changes cubes, character and stars, so its unchecked indexing depends on Fits having passed.
 */
#include "game/systems/RoundResume.h"

#include <algorithm>
#include <sstream>

#include "game/components/CRollingCube.h"
#include "game/components/CWaypointCube.h"
#include "game/systems/RollingCubeMotion.h"

namespace Quillmoor::Systems {

using Bramblekit::Utilities::Int2;
using DataContainers::LevelData;
using DataContainers::RoundRecord;
using DataContainers::TurnStartState;

namespace {

Components::CWaypointCube* StarOf(const Engine::Ref<Components::CGridElement>& waypoint) {
    return waypoint ? waypoint->GetComponent<Components::CWaypointCube>() : nullptr;
}

} // namespace

// Without a player the waypoint and pose keep the defaults of TurnStartState; the stars are
// gathered either way.
TurnStartState RoundResume::Capture(const LevelData& level, const Components::CPlayer* player) {
    TurnStartState state;
    if (player != nullptr) {
        state.Waypoint = player->CurrentWaypoint;
        const Engine::Transform& pose = player->GetSceneObject().GetTransform();
        state.CharacterPosition = pose.GetPosition();
        state.CharacterRotation = pose.GetRotation();
    }
    // One allocation per roll for the list, not one per doubling.
    state.StarsLeft.reserve(level.PlayerWaypoints.size());
    for (const auto& waypoint : level.PlayerWaypoints) {
        auto* star = StarOf(waypoint);
        // A star whose touch area is off is being picked up already: it counts as taken.
        if (star != nullptr && !star->StarCollected.Value() &&
            (!star->StarCollider || star->StarCollider->IsEnabled())) {
            state.StarsLeft.emplace_back(star);
        }
    }
    return state;
}

// The flags run parallel to PlayerWaypoints, one per waypoint even where there is no star, so
// index i means the same waypoint on both sides. With stars at waypoints 1 and 3 of four and only
// the latter left, the list is false, false, false, true.
RoundRecord::Stand RoundResume::ToStand(const LevelData& level, const TurnStartState& state) {
    RoundRecord::Stand stand{state.Waypoint, state.CharacterPosition, state.CharacterRotation, {}};
    for (const auto& waypoint : level.PlayerWaypoints) {
        const Components::CWaypointCube* star = StarOf(waypoint);
        stand.starsLeft.push_back(std::find(state.StarsLeft.begin(), state.StarsLeft.end(), star) !=
                                  state.StarsLeft.end());
    }
    return stand;
}

// Indexes PlayerWaypoints by the length of the stand's list, so the stand must have passed
// FitsStand for this level. A flag whose waypoint has no star is skipped.
TurnStartState RoundResume::FromStand(const LevelData& level, const RoundRecord::Stand& stand) {
    TurnStartState state{stand.waypoint, stand.position, stand.rotation, {}};
    for (size_t i = 0; i < stand.starsLeft.size(); ++i) {
        if (Components::CWaypointCube* star = StarOf(level.PlayerWaypoints[i]); star && stand.starsLeft[i]) {
            state.StarsLeft.emplace_back(star);
        }
    }
    return state;
}

RoundRecord RoundResume::Record(const LevelData& level, const Components::CPlayer* player, bool walking) {
    RoundRecord record;
    record.level = level.Description.name;
    for (const auto& turn : level.PlayerTurns) {
        // A cube is recorded by its place in level.Cubes, since a pointer means nothing after a
        // reload. One that is not in the list gets the index Cubes.size(), which Fits refuses.
        const auto cube = std::find(level.Cubes.begin(), level.Cubes.end(), turn.GridElement);
        record.turns.push_back({int32_t(cube - level.Cubes.begin()), turn.TargetPosition - turn.StartPosition,
                                ToStand(level, turn.Before)});
    }
    // WalkOnAtRoundStart is what Apply sets from a walking record, so recording again before that
    // walk sets off gives a walking record once more. With no turns there is no earlier stand to
    // go back to, and the present one is captured instead.
    if ((walking || (player != nullptr && player->WalkOnAtRoundStart)) && !record.turns.empty()) {
        // A roll moves no character and takes no star: the walk set off from the stand before it.
        record.now = record.turns.back().before;
        record.walking = true;
    } else {
        record.now = ToStand(level, Capture(level, player));
    }
    return record;
}

std::string RoundResume::Board(const LevelData& level) {
    std::ostringstream out;
    for (const auto& element : level.Cubes) {
        const auto* cube = element ? element->GetComponent<Components::CRollingCube>() : nullptr;
        if (cube != nullptr) {
            const Int2 cell = element->GridPosition.Value();
            out << cell.x << ',' << cell.y << ' ' << Components::ToString(cube->UpFacingSide.Value()) << ' ';
        }
    }
    return out.str();
}

// The waypoint must be a real index, so a negative one is refused, and the star list must match
// the waypoints in length; FromStand and Apply index by both without further checks.
bool RoundResume::FitsStand(const RoundRecord::Stand& stand, const LevelData& level) {
    return stand.waypoint >= 0 && size_t(stand.waypoint) < level.PlayerWaypoints.size() &&
           stand.starsLeft.size() == level.PlayerWaypoints.size();
}

bool RoundResume::Fits(const RoundRecord& record, const LevelData& level) {
    if (record.level != level.Description.name || !FitsStand(record.now, level)) {
        return false;
    }
    // The rolls are tried on the cells alone first: a record that does not fit changes nothing.
    std::vector<Int2> cells;
    // Entry i of cells is the simulated position of level.Cubes[i]. A null or non-rolling entry
    // refuses the record even if no turn names it, which lets Apply dereference the cube and its
    // component directly.
    for (const auto& cube : level.Cubes) {
        if (!cube || !cube->GetComponent<Components::CRollingCube>()) {
            return false;
        }
        cells.push_back(cube->GridPosition.Value());
    }
    // Cubes are judged by their simulated cells, because the level's grid still shows them where
    // they stood before the first turn. The grid is asked only about fixed elements; a cube found
    // there is ignored, as it may have rolled away in the simulation.
    auto blocks = [&](Int2 cell) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == cell && !level.Cubes[i]->ObjectPassable) {
                return true;
            }
        }
        const Components::CGridElement* fixed = level.GetElement(cell);
        const bool isCube = std::find(level.Cubes.begin(), level.Cubes.end(), fixed) != level.Cubes.end();
        return fixed != nullptr && !isCube && !fixed->ObjectPassable;
    };
    for (const RoundRecord::Turn& turn : record.turns) {
        // The absolute sum admits just the four single steps: (-1,0) gives 1 and passes, while
        // (0,0) gives 0 and (1,1) gives 2, and both are refused.
        if (turn.cube < 0 || size_t(turn.cube) >= cells.size() || std::abs(turn.dir.x) + std::abs(turn.dir.y) != 1 ||
            !FitsStand(turn.before, level)) {
            return false;
        }
        const Int2 target = cells[size_t(turn.cube)] + turn.dir;
        if (!target.CheckIfInBounds(level.LevelSize) || blocks(target)) {
            return false;
        }
        // Later turns are tried from here: a cube at (2,3) that rolls (1,0) and then (0,1) is
        // checked at (3,3) and then at (3,4).
        cells[size_t(turn.cube)] = target;
    }
    return true;
}

bool RoundResume::Apply(const RoundRecord& record, LevelData& level, Components::CPlayer* player) {
    if (!Fits(record, level)) {
        return false;
    }
    for (const RoundRecord::Turn& turn : record.turns) {
        Components::CGridElement& element = *level.Cubes[size_t(turn.cube)].Get();
        Engine::Ref<Components::CRollingCube> cube(element.GetComponent<Components::CRollingCube>());
        // The start is read before GridPosition changes, since the turn's target is derived from
        // it. Each turn is fully put in place before the next is read, so several rolls of one
        // cube follow on from each other in cell and orientation.
        const Int2 start = element.GridPosition.Value();
        level.PlayerTurns.emplace_back(start, start + turn.dir, &element, cube);
        level.PlayerTurns.back().Before = FromStand(level, turn.before);
        // The roll's end pose is taken from the body as it stands, then put at once.
        Engine::Disposable finish = RollingCubeMotion::FinishOnDispose(cube, turn.dir);
        element.GridPosition.SetValue(start + turn.dir);
        finish.Dispose();
    }
    // Set once after the loop, so whoever reacts to the move count finds the complete list of
    // turns.
    level.Moves.SetValue(int32_t(level.PlayerTurns.size()));
    if (player != nullptr) {
        player->CurrentWaypoint = record.now.waypoint;
        player->WalkOnAtRoundStart = record.walking;
        Engine::Transform& pose = player->GetSceneObject().GetTransform();
        pose.SetPosition(record.now.position);
        pose.SetRotation(record.now.rotation);
    }
    // Stars are set both ways, taken or not, from the present stand and not from the turns. This
    // happens even without a player.
    for (size_t i = 0; i < level.PlayerWaypoints.size(); ++i) {
        if (Components::CWaypointCube* star = StarOf(level.PlayerWaypoints[i])) {
            star->StarCollected.SetValue(!record.now.starsLeft[i]);
        }
    }
    return true;
}

} // namespace Quillmoor::Systems
