// Plays a level description by the game's rules without any scene: cubes roll into empty or
// object-passable cells, the up face decides passability, and after every roll the character walks
// to the next waypoint when a path over passable cells exists. A breadth-first search over the
// rolls finds the fewest that win.
#pragma once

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
};

struct LevelSolution {
    std::vector<LevelMove> moves;
    int Par() const { return static_cast<int>(moves.size()); }
};

class LevelSolver {
public:
    /// Searched states beyond which a level counts as unsolvable (keeps the tool responsive).
    static constexpr size_t MAX_STATES = 2'000'000;

    /// The shortest winning sequence of rolls, or nothing when no sequence wins.
    static std::optional<LevelSolution> Solve(const DataContainers::LevelDescription& level);
};

} // namespace Quillmoor::Utilities
