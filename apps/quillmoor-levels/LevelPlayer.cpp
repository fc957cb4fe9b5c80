#include "apps/quillmoor-levels/LevelPlayer.h"

#include "engine/core/Time.h"
#include "engine/host/Host.h"

#include "game/Events.h"
#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameplaySession.h"

namespace Quillmoor::Tools {

namespace {
// Screen pixels each flick drags the cube; screen up is grid up whatever the camera shows.
constexpr float FLICK_PIXELS = 60.f;
} // namespace

PlayResult LevelPlayer::Play(const std::string& assetFolder, const DataContainers::LevelDescription& level,
                             const std::vector<Utilities::LevelMove>& moves, float frameTime) {
    Engine::Host host(frameTime);
    AppCore::ConfigAssets::Load(assetFolder);
    AppCore::GameplaySession session(host);
    PlayResult result;
    if (!session.Load(level)) {
        return result;
    }
    int rolls = 0;
    int walking = 0;
    bool won = false;
    auto moved = Events::CubeMoved.Subscribe([&] { ++rolls; });
    auto walks = Events::PlayerMoved.Subscribe([&](const bool& starts) { walking += starts ? 1 : -1; });
    auto wins = Events::WinConditionReached.Subscribe([&] {
        won = true;
        walking = 0;
    });
    for (const auto& move : moves) {
        const int before = rolls;
        const glm::vec2 direction(move.direction.x, move.direction.y);
        if (!session.Flick(move.cell, direction, FLICK_PIXELS) ||
            !host.RunUntil([&] { return rolls > before; }, MAX_FRAMES_PER_MOVE)) {
            break;
        }
        // A roll that opens a path starts a walk at once; wait for it to end.
        host.RunUntil([&] { return walking == 0; }, MAX_FRAMES_PER_MOVE);
        // The wobble and the arrival settle before the next flick.
        for (int i = 0; i < SETTLE_FRAMES; ++i) {
            host.Step();
        }
    }
    result.won = won;
    result.frames = Engine::Time::FrameCount();
    return result;
}

} // namespace Quillmoor::Tools
