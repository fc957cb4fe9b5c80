#include "game/utilities/LevelSolver.h"

#include <algorithm>
#include <array>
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
    /// Waypoints whose slot a cube rolled over and left empty, one bit each.
    uint32_t vanished = 0;

    /// Identifies the state: the grid follows from the cubes and the vanished waypoints.
    std::string Key() const {
        std::string key;
        key.reserve(cells.size() * 4 + 5);
        key.push_back(char(waypoint));
        for (int shift = 0; shift < 32; shift += 8) {
            key.push_back(char((vanished >> shift) & 0xff));
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            key.push_back(char(cells[i].x));
            key.push_back(char(cells[i].y));
            const int o = orientations[i].Key();
            key.push_back(char(o & 0xff));
            key.push_back(char(o >> 8));
        }
        return key;
    }
};

constexpr size_t MAX_CELLS = LevelDescription::MAX_SIDE * LevelDescription::MAX_SIDE;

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
        if (there.kind == Slot::WAYPOINT) {
            next.vanished |= 1u << there.index;
        }
        next.grid[target.ToInt(_level.size)] = {Slot::CUBE, cube};
        next.grid[s.cells[cube].ToInt(_level.size)] = {};
        next.cells[cube] = target;
        next.orientations[cube] = s.orientations[cube].Rolled(dir);
        return next;
    }

    /// Whether the character can walk from its waypoint to the next one.
    bool PathExists(const State& s) const {
        const Int2 start = _level.waypoints[s.waypoint].cell;
        const Int2 finish = _level.waypoints[s.waypoint + 1].cell;
        // Grids are at most 16 x 16: fixed arrays keep the search free of allocations.
        std::array<bool, MAX_CELLS> checked{};
        std::array<Int2, MAX_CELLS> stack;
        size_t top = 0;
        stack[top++] = start;
        checked[start.ToInt(_level.size)] = true;
        const Int2 directions[] = {Int2::up, Int2::right, Int2::left, Int2::down};
        while (top > 0) {
            const Int2 cur = stack[--top];
            for (Int2 d : directions) {
                const Int2 n = cur + d;
                if (!n.CheckIfInBounds(_level.size)) {
                    continue;
                }
                if (n == finish) {
                    return true;
                }
                const int slot = n.ToInt(_level.size);
                const Slot& occupant = s.grid[slot];
                if (occupant.kind != Slot::EMPTY && !checked[slot] && PlayerPassable(s, occupant)) {
                    checked[slot] = true;
                    stack[top++] = n;
                }
            }
        }
        return false;
    }

    int LastWaypoint() const { return int(_level.waypoints.size()) - 1; }

private:
    const LevelDescription& _level;
};

// How the search reached a state: the state it came from (an index) and the roll.
struct Visit {
    int parent;
    LevelMove move;
};

} // namespace

std::optional<LevelSolution> LevelSolver::Solve(const LevelDescription& level) {
    Rules rules(level);
    const Int2 directions[] = {Int2::up, Int2::down, Int2::left, Int2::right};
    std::unordered_map<std::string, int> seen;
    seen.reserve(1 << 16);
    std::vector<Visit> visits{{-1, {}}};
    std::deque<std::pair<State, int>> frontier;
    State start = rules.Start();
    seen.emplace(start.Key(), 0);
    frontier.emplace_back(std::move(start), 0);
    while (!frontier.empty() && seen.size() < MAX_STATES) {
        auto [current, at] = std::move(frontier.front());
        frontier.pop_front();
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
                if (!seen.emplace(next->Key() + (won ? "W" : ""), int(visits.size())).second) {
                    continue;
                }
                visits.push_back({at, {current.cells[cube], dir}});
                if (won) {
                    LevelSolution solution;
                    for (int v = int(visits.size()) - 1; v > 0; v = visits[v].parent) {
                        solution.moves.push_back(visits[v].move);
                    }
                    std::reverse(solution.moves.begin(), solution.moves.end());
                    return solution;
                }
                frontier.emplace_back(std::move(*next), int(visits.size()) - 1);
            }
        }
    }
    return std::nullopt;
}

} // namespace Quillmoor::Utilities
