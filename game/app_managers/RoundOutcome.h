// How a round ended, as the round-end window shows it.
#pragma once

#include <cstdint>
#include <optional>

namespace Quillmoor::AppManagers {

struct RoundOutcome {
    bool victory = false;
    int32_t reward = 0;
    /// The stars a win earned; 0 for a loss.
    int stars = 0;
    /// The index of the replayed level; none for a round on the current progress.
    std::optional<int32_t> replayedLevel;
};

} // namespace Quillmoor::AppManagers
