// Plays a list of solver moves on the level on screen through pointer input only: for each move
// it drags from the screen point where the main camera shows the cube, in the move's direction,
// waits for the roll and for any walk the roll opens, and lets the arrival settle before the next
// drag. It runs as a task on the frame loop, so the level tool, the self-playing game and the
// tests play levels the same way a finger does.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"

#include "framework/utilities/Int2.h"

#include "game/app_managers/MWorld.h"
#include "game/components/CRollingCube.h"
#include "game/data_containers/LevelData.h"
#include "game/utilities/LevelSolver.h"

namespace Quillmoor::AppCore {

class SolutionPlayback {
public:
    /// Screen pixels each flick drags the cube; screen up is grid up whatever the camera shows.
    static constexpr float FLICK_PIXELS = 60.f;
    /// Moves a flick's drag is made of.
    static constexpr int FLICK_MOVES = 4;
    /// Longest the playback waits for one roll, and then for the walk it opens, to end.
    static constexpr int MAX_FRAMES_PER_MOVE = 60 * 30;
    /// Frames the playback waits after a move has ended, before the next flick.
    static constexpr int SETTLE_FRAMES = 31;

    /// The rolling cube standing on `cell` of `level` now, or null.
    static Components::CRollingCube* CubeAt(const DataContainers::LevelData* level, Bramblekit::Utilities::Int2 cell);
    /// Where the main camera shows the body of the cube on `cell`, in screen pixels; none when no
    /// cube stands there or there is no main camera.
    static std::optional<glm::vec2> ScreenOfCube(const DataContainers::LevelData* level,
                                                 Bramblekit::Utilities::Int2 cell);

    /// Plays `moves` on the level `world` shows; completes with whether the win condition was
    /// reached. A move whose cube is not on screen, or whose roll does not come, ends the playback.
    static Engine::AsyncTask<bool> Play(Engine::Ref<AppManagers::MWorld> world,
                                        std::vector<Utilities::LevelMove> moves);

    /// Frames a playback of `moves` can take at most.
    static long MaxFrames(size_t moves) {
        return static_cast<long>(moves) * (2L * MAX_FRAMES_PER_MOVE + SETTLE_FRAMES + FLICK_MOVES + 2) + 1;
    }
};

} // namespace Quillmoor::AppCore
