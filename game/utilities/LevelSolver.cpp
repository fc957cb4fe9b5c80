#include "game/utilities/LevelSolver.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

#include "game/utilities/CubeOrientation.h"

namespace Quillmoor::Utilities {

namespace {

using Bramblekit::Utilities::Int2;
using DataContainers::LevelDescription;

// What occupies a grid slot: nothing, waypoint w (index), or cube c (index).
struct Slot {
    enum Kind : char { EMPTY, WAYPOINT, CUBE } kind = EMPTY;
    int index = 0;
};

struct State {
    std::vector<Int2> cells;
    std::vector<CubeOrientation> orientations;
    std::vector<Slot> grid;
    int waypoint = 0;

    std::string Key() const {
        std::string key;
        key.reserve(cells.size() * 4 + grid.size() * 2 + 1);
        key.push_back(char(waypoint));
        for (size_t i = 0; i < cells.size(); ++i) {
            key.push_back(char(cells[i].x));
            key.push_back(char(cells[i].y));
            int o = orientations[i].Key();
            key.push_back(char(o & 0xff));
            key.push_back(char(o >> 8));
        }
        for (const Slot& slot : grid) {
            key.push_back(char(slot.kind));
            key.push_back(char(slot.index));
        }
        return key;
    }
};

class Rules {
public:
    explicit Rules(const LevelDescription& level) : _level(level) {}

    State Start() const {
        State s;
        s.grid.resize(_level.size.GetAmount());
        for (size_t i = 0; i < _level.waypoints.size(); ++i) {
            s.grid[_level.waypoints[i].cell.ToInt(_level.size)] = {Slot::WAYPOINT, int(i)};
        }
        for (size_t i = 0; i < _level.cubes.size(); ++i) {
            s.cells.push_back(_level.cubes[i].cell);
            s.orientations.emplace_back();
            s.grid[_level.cubes[i].cell.ToInt(_level.size)] = {Slot::CUBE, int(i)};
        }
        return s;
    }

    bool ObjectPassable(const Slot& slot) const {
        return slot.kind == Slot::WAYPOINT ? _level.waypoints[slot.index].objectPassable
                                           : _level.cubes[slot.index].objectPassable;
    }

    bool PlayerPassable(const State& s, const Slot& slot) const {
        if (slot.kind == Slot::WAYPOINT) {
            return _level.waypoints[slot.index].playerPassable;
        }
        const auto& walkable = _level.cubes[slot.index].walkable;
        return std::find(walkable.begin(), walkable.end(), s.orientations[slot.index].UpFace()) != walkable.end();
    }

    /// The state after rolling cube `cube` toward `dir`, or nothing when the roll is refused.
    std::optional<State> Roll(const State& s, int cube, Int2 dir) const {
        Int2 target = s.cells[cube] + dir;
        if (!target.CheckIfInBounds(_level.size)) {
            return std::nullopt;
        }
        const Slot& there = s.grid[target.ToInt(_level.size)];
        if (there.kind != Slot::EMPTY && !ObjectPassable(there)) {
            return std::nullopt;
        }
        State next = s;
        // The new slot takes the cube; the one it leaves becomes empty, whatever it held before.
        next.grid[target.ToInt(_level.size)] = {Slot::CUBE, cube};
        next.grid[s.cells[cube].ToInt(_level.size)] = {};
        next.cells[cube] = target;
        next.orientations[cube] = s.orientations[cube].Rolled(dir);
        return next;
    }

    /// Whether the character can walk from its waypoint to the next one.
    bool PathExists(const State& s) const {
        Int2 start = _level.waypoints[s.waypoint].cell;
        Int2 finish = _level.waypoints[s.waypoint + 1].cell;
        std::vector<bool> checked(_level.size.GetAmount(), false);
        std::vector<Int2> stack{start};
        checked[start.ToInt(_level.size)] = true;
        const Int2 directions[] = {Int2::up, Int2::right, Int2::left, Int2::down};
        while (!stack.empty()) {
            Int2 cur = stack.back();
            stack.pop_back();
            for (Int2 d : directions) {
                Int2 n = cur + d;
                if (!n.CheckIfInBounds(_level.size)) {
                    continue;
                }
                if (n == finish) {
                    return true;
                }
                const Slot& slot = s.grid[n.ToInt(_level.size)];
                if (slot.kind != Slot::EMPTY && !checked[n.ToInt(_level.size)] && PlayerPassable(s, slot)) {
                    checked[n.ToInt(_level.size)] = true;
                    stack.push_back(n);
                }
            }
        }
        return false;
    }

    int LastWaypoint() const { return int(_level.waypoints.size()) - 1; }

private:
    const LevelDescription& _level;
};

struct Visit {
    std::string parent;
    LevelMove move;
};

} // namespace

std::optional<LevelSolution> LevelSolver::Solve(const LevelDescription& level) {
    Rules rules(level);
    const Int2 directions[] = {Int2::up, Int2::down, Int2::left, Int2::right};
    std::unordered_map<std::string, Visit> seen;
    std::deque<State> frontier;
    State start = rules.Start();
    const std::string startKey = start.Key();
    seen.emplace(startKey, Visit{});
    frontier.push_back(start);
    while (!frontier.empty() && seen.size() < MAX_STATES) {
        State current = std::move(frontier.front());
        frontier.pop_front();
        const std::string currentKey = current.Key();
        for (int cube = 0; cube < int(current.cells.size()); ++cube) {
            for (Int2 dir : directions) {
                auto next = rules.Roll(current, cube, dir);
                if (!next) {
                    continue;
                }
                bool won = false;
                if (rules.PathExists(*next)) {
                    won = next->waypoint + 1 == rules.LastWaypoint();
                    next->waypoint += won ? 0 : 1;
                }
                std::string key = next->Key() + (won ? "W" : "");
                if (!seen.emplace(key, Visit{currentKey, {current.cells[cube], dir}}).second) {
                    continue;
                }
                if (won) {
                    LevelSolution solution;
                    for (std::string at = key; at != startKey;) {
                        const Visit& visit = seen.at(at);
                        solution.moves.push_back(visit.move);
                        at = visit.parent;
                    }
                    std::reverse(solution.moves.begin(), solution.moves.end());
                    return solution;
                }
                frontier.push_back(std::move(*next));
            }
        }
    }
    return std::nullopt;
}

} // namespace Quillmoor::Utilities
