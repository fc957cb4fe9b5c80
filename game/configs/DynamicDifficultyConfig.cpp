/*
 * Loads the difficulty bounds and the match and streak counts, forcing them into usable ranges
 * instead of rejecting them.
 */
#include "game/configs/DynamicDifficultyConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/JsonFields.h"

#include "game/configs/ConfigFields.h"

namespace Quillmoor::Configs {

void DynamicDifficultyConfig::ReadFields(const Engine::JsonFields& fields) {
    const glm::vec2 bounds = ConfigFields::Vector2Or(fields, "MinMaxDifficulties", MinMaxDifficulties);
    // Drops fractions towards zero, so [1.8, 5.9] becomes [1, 5].
    MinMaxDifficulties = {std::trunc(bounds.x), std::trunc(bounds.y)};
    // As the largest int32_t, this upper bound cuts nothing; the clamps below only raise values
    // that are too low, so a streak of 0 becomes 1.
    constexpr int32_t MOST = std::numeric_limits<int32_t>::max();
    MatchesCoundStartAfter = std::clamp(fields.GetOr("MatchesCoundStartAfter", MatchesCoundStartAfter), 0, MOST);
    WinsInARowToIncreaseDifficulty =
        std::clamp(fields.GetOr("WinsInARowToIncreaseDifficulty", WinsInARowToIncreaseDifficulty), 1, MOST);
    LosesInARowToDecreaseDifficulty =
        std::clamp(fields.GetOr("LosesInARowToDecreaseDifficulty", LosesInARowToDecreaseDifficulty), 1, MOST);
}

} // namespace Quillmoor::Configs
