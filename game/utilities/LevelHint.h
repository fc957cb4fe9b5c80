// The hint: the next roll of a shortest win from the state the player's rolls have led to, found
// by the level solver on the level's description with those rolls replayed, or the news that
// the state cannot be won any more.
#pragma once

#include <optional>

#include "game/data_containers/LevelData.h"
#include "game/utilities/LevelSolver.h"

namespace Quillmoor::Utilities {

struct HintResult {
    /// Solved: `next` holds the roll to make (none when the rolls have won already).
    /// Unsolvable: no sequence of rolls wins from here. GaveUp or TooLarge: nothing is known.
    SolverOutcome outcome = SolverOutcome::Unsolvable;
    std::optional<LevelMove> next;
    /// Rolls of a shortest win from here; meaningful when Solved.
    int par = 0;
};

class LevelHint {
public:
    /// States beyond which a hint gives up: the shipped levels need far fewer.
    static constexpr size_t MAX_STATES = 2'000'000;

    /// The rolls of `level.PlayerTurns` as the solver names them.
    static std::vector<LevelMove> PlayedMoves(const DataContainers::LevelData& level);
    /// The hint for the state `played` leads to on `level`. Touches no scene object, so it may run
    /// on any thread.
    static HintResult Search(const DataContainers::LevelDescription& level, std::vector<LevelMove> played);
    /// The hint for the state `level`'s rolls have led to.
    static HintResult Find(const DataContainers::LevelData& level) {
        return Search(level.Description, PlayedMoves(level));
    }
};

} // namespace Quillmoor::Utilities
