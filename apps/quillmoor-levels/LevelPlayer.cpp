/*
 * Sets up a host, the game's configuration and a session, then runs frames until the playback
 * completes or its frame limit is reached.
 */
#include "apps/quillmoor-levels/LevelPlayer.h"

#include <algorithm>
#include <climits>

#include "engine/core/Time.h"
#include "engine/host/Host.h"

#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameplaySession.h"
#include "game/app_core/SolutionPlayback.h"

namespace Quillmoor::Tools {

PlayResult LevelPlayer::Play(const std::string& assetFolder, const DataContainers::LevelDescription& level,
                             const std::vector<Utilities::LevelMove>& moves, float frameTime) {
    Engine::Host host(frameTime);
    AppCore::ConfigAssets::Load(assetFolder);
    AppCore::GameplaySession session(host);
    PlayResult result;
    if (!session.Load(level)) {
        // A level that does not load counts as not won, with 0 frames.
        return result;
    }
    using AppCore::SolutionPlayback;
    auto playback = SolutionPlayback::Play(Engine::Ref<AppManagers::MWorld>(&session.World()), moves);
    const long maxFrames = SolutionPlayback::MaxFrames(moves.size());
    // The limit is a long and is cut to INT_MAX before it is narrowed to int.
    host.RunUntil([&] { return playback.IsCompleted(); }, static_cast<int>(std::min<long>(maxFrames, INT_MAX)));
    // The result is asked for only after completion; running out of frames counts as not won.
    result.won = playback.IsCompleted() && playback.GetResult();
    result.frames = Engine::Time::FrameCount();
    return result;
}

} // namespace Quillmoor::Tools
