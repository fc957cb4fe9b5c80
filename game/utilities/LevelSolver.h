// Plays a level description by the game's rules without any scene: cubes roll into cells whose
// grid slot is empty or shows an object-passable element, the slot rolled into then shows the
// cube and the slot left shows nothing, a cube that shares its cell with another while the grid
// does not show it stays put (the pointer reaches the one on top), the up face decides
// passability, and after every roll the character walks to the next waypoint when a path over
// passable slots exists. A breadth-first
// search over the rolls finds the fewest that win, or proves that none do, or gives up at a limit
// of searched states. It may start from the state some rolls already made lead to, which is how
// a hint finds the next move of a shortest win from where the player stands.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "framework/utilities/Int2.h"

#include "game/data_containers/LevelDescription.h"

namespace Quillmoor::Utilities {

struct LevelMove {
    /// The rolled cube's cell before the roll.
    Bramblekit::Utilities::Int2 cell;
    /// One of Int2::up, down, left, right.
    Bramblekit::Utilities::Int2 direction;
    /// Index of the rolled cube in the level's cube list (two cubes may share a cell).
    int cube = 0;
};

struct LevelSolution {
    std::vector<LevelMove> moves;
    int Par() const { return static_cast<int>(moves.size()); }
};

enum class SolverOutcome {
    /// `solution` holds a shortest winning sequence.
    Solved,
    /// Every reachable state was searched and none wins.
    Unsolvable,
    /// The search stopped at `SolverOptions::maxStates` without deciding.
    GaveUp,
    /// The level has more cubes (or cubes and waypoints) than a search state can hold; nothing was
    /// searched.
    TooLarge,
};

struct SolverOptions {
    /// Searched states beyond which the search gives up (bounds time and memory).
    size_t maxStates = 8'000'000;
    /// Threads that expand each search layer; 0 picks up to four from the machine's cores. The
    /// result does not depend on it.
    int threads = 0;
    /// Rolls already made from the level's start, oldest first: the search starts where they
    /// lead. Search throws std::invalid_argument for one the rules do not allow there; when they
    /// win already, the result is Solved with no moves.
    std::vector<LevelMove> played;
};

struct SolverResult {
    SolverOutcome outcome = SolverOutcome::Unsolvable;
    LevelSolution solution;
    /// Distinct states the search stored.
    size_t states = 0;
};

class LevelSolver {
public:
    /// 64-bit words a packed search state may take; levels needing more are TooLarge.
    static constexpr int MAX_STATE_WORDS = 4;
    /// Cubes a level may have to be searched; levels with more are TooLarge.
    static constexpr int MAX_CUBES = 32;

    /// Searches `level` and says how the search ended.
    static SolverResult Search(const DataContainers::LevelDescription& level, const SolverOptions& options = {});
    /// A shortest winning sequence, or nothing when Search does not end Solved.
    static std::optional<LevelSolution> Solve(const DataContainers::LevelDescription& level);
};

} // namespace Quillmoor::Utilities
