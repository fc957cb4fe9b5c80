// Plays a level in the headless game through pointer input only: the game's solution playback
// drags each cube from where the main camera shows it, in the move's direction, and waits for the
// roll (and any walk it opens) to finish.
#pragma once

#include <string>
#include <vector>

#include "game/data_containers/LevelDescription.h"
#include "game/utilities/LevelSolver.h"

namespace Quillmoor::Tools {

struct PlayResult {
    bool won = false;
    long frames = 0;
};

class LevelPlayer {
public:
    /// Seconds per frame of the simulated play unless the caller asks for another length.
    static constexpr float FRAME_TIME = 1.f / 60.f;

    /// Runs a fresh headless game on the assets in `assetFolder` with `level` loaded and plays
    /// `moves`, every frame `frameTime` seconds long.
    static PlayResult Play(const std::string& assetFolder, const DataContainers::LevelDescription& level,
                           const std::vector<Utilities::LevelMove>& moves, float frameTime = FRAME_TIME);
};

} // namespace Quillmoor::Tools
