/*
 * Converts the rolls recorded in a running game into solver moves, searches from the state they
 * lead to and returns the first roll of the solution. A roll that the solver's replay refuses ends
 * as GaveUp instead of an exception.
 */
#include "game/utilities/LevelHint.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmoor::Utilities {

std::vector<LevelMove> LevelHint::PlayedMoves(const DataContainers::LevelData& level) {
    std::vector<LevelMove> moves;
    for (const auto& turn : level.PlayerTurns) {
        const auto cube = std::find(level.Cubes.begin(), level.Cubes.end(), turn.GridElement);
        // A turn whose element is not among the level's cubes gets index -1, which the replay
        // refuses, so the hint ends as GaveUp.
        moves.push_back({turn.StartPosition, turn.TargetPosition - turn.StartPosition,
                         cube == level.Cubes.end() ? -1 : int(cube - level.Cubes.begin())});
    }
    return moves;
}

HintResult LevelHint::Search(const DataContainers::LevelDescription& level, std::vector<LevelMove> played) {
    SolverOptions options;
    options.maxStates = MAX_STATES;
    options.played = std::move(played);
    HintResult hint;
    SolverResult search;
    try {
        search = LevelSolver::Search(level, options);
    } catch (const std::invalid_argument&) {
        // The solver's rules refused a roll the game made: it knows nothing about this state.
        hint.outcome = SolverOutcome::GaveUp;
        return hint;
    }
    hint.outcome = search.outcome;
    hint.par = search.solution.Par();
    if (search.outcome == SolverOutcome::Solved && !search.solution.moves.empty()) {
        hint.next = search.solution.moves.front();
    }
    return hint;
}

} // namespace Quillmoor::Utilities
