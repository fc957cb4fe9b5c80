#include "game/utilities/LevelHint.h"

#include <algorithm>

namespace Quillmoor::Utilities {

std::vector<LevelMove> LevelHint::PlayedMoves(const DataContainers::LevelData& level) {
    std::vector<LevelMove> moves;
    for (const auto& turn : level.PlayerTurns) {
        const auto cube = std::find(level.Cubes.begin(), level.Cubes.end(), turn.GridElement);
        moves.push_back({turn.StartPosition, turn.TargetPosition - turn.StartPosition,
                         cube == level.Cubes.end() ? -1 : int(cube - level.Cubes.begin())});
    }
    return moves;
}

HintResult LevelHint::Find(const DataContainers::LevelData& level) {
    SolverOptions options;
    options.maxStates = MAX_STATES;
    options.played = PlayedMoves(level);
    const SolverResult search = LevelSolver::Search(level.Description, options);
    HintResult hint;
    hint.outcome = search.outcome;
    hint.par = search.solution.Par();
    if (search.outcome == SolverOutcome::Solved && !search.solution.moves.empty()) {
        hint.next = search.solution.moves.front();
    }
    return hint;
}

} // namespace Quillmoor::Utilities
