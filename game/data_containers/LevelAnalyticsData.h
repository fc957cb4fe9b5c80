// Describes the loaded level for analytics: which list entry was played, under what name, and
// whether it was picked at random or reached by looping past the end of the list.
#pragma once

#include <cstdint>
#include <string>

namespace Quillmoor::DataContainers {

struct LevelAnalyticsData {
    /// List index of the chosen level plus 1; 0 before any level is chosen.
    int32_t LevelNumber = 0;
    /// Object name of the chosen level's template.
    std::string LevelName = "new_player";
    /// Reported as it is; nothing in the game changes it.
    int32_t LevelDifficulty = 0;
    /// The level was picked at random.
    bool IsRandom = false;
    /// Times the looped range has been passed through; 0 before the end of the list.
    int32_t LevelLoop = 0;
};

} // namespace Quillmoor::DataContainers
