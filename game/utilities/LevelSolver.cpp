/*
 * Picks the LevelSearch instantiation that fits a level and runs it. Search takes the key width
 * from the state layout's word count, SolveWith takes the board width from the grid, and Solve
 * keeps only a solved result.
 */
#include "game/utilities/LevelSolver.h"

#include "game/utilities/LevelSearch.h"
#include "game/utilities/SolverStateLayout.h"

namespace Quillmoor::Utilities {

namespace {

template <int KeyWords>
SolverResult SolveWith(const DataContainers::LevelDescription& level, const SolverStateLayout& layout,
                       const SolverOptions& options) {
    // A row of w cells takes w + 1 bits on a board, the spare bit keeping rows apart.
    const int boardBits = level.size.y * (level.size.x + 1);
    // 7 columns by 8 rows need 8 * 8 = 64 bits and fit one word; 8 by 8 need 72 and take the
    // five-word board.
    if (boardBits <= 64) {
        return LevelSearch<KeyWords, 1>(level, layout, options).Run();
    }
    static_assert(GridBitboard<5>::BITS >=
                  DataContainers::LevelDescription::MAX_SIDE * (DataContainers::LevelDescription::MAX_SIDE + 1));
    return LevelSearch<KeyWords, 5>(level, layout, options).Run();
}

} // namespace

SolverResult LevelSolver::Search(const DataContainers::LevelDescription& level, const SolverOptions& options) {
    const SolverStateLayout layout(level);
    static_assert(MAX_STATE_WORDS == 4);
    // A search unpacks cubes into arrays of MAX_CUBES entries, so more must not reach it.
    if (level.cubes.size() > size_t(MAX_CUBES)) {
        return {SolverOutcome::TooLarge, {}, 0};
    }
    switch (layout.Words()) {
    case 1:
        return SolveWith<1>(level, layout, options);
    case 2:
        return SolveWith<2>(level, layout, options);
    case 3:
    case 4:
        return SolveWith<4>(level, layout, options);
    default:
        return {SolverOutcome::TooLarge, {}, 0};
    }
}

std::optional<LevelSolution> LevelSolver::Solve(const DataContainers::LevelDescription& level) {
    SolverResult result = Search(level);
    if (result.outcome != SolverOutcome::Solved) {
        return std::nullopt;
    }
    return std::move(result.solution);
}

} // namespace Quillmoor::Utilities
