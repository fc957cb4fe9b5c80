#include "game/app_core/SolutionPlayback.h"

#include <glm/geometric.hpp>

#include "engine/async/DelayFrame.h"
#include "engine/async/WaitUntil.h"
#include "engine/render/Camera.h"

#include "game/Events.h"
#include "game/app_core/PointerGestures.h"

namespace Quillmoor::AppCore {

using Bramblekit::Utilities::Int2;

namespace {

/// Waits until `done` holds, for at most `maxFrames` frames; completes with whether it held.
Engine::AsyncTask<bool> WaitFor(std::function<bool()> done, int maxFrames) {
    int frames = 0;
    co_await Engine::WaitUntil([&] { return done() || frames++ >= maxFrames; });
    co_return done();
}

} // namespace

Components::CRollingCube* SolutionPlayback::CubeAt(const DataContainers::LevelData* level, Int2 cell) {
    auto* element = level ? level->GetElement(cell) : nullptr;
    return element ? element->GetComponent<Components::CRollingCube>() : nullptr;
}

std::optional<glm::vec2> SolutionPlayback::ScreenOfCube(const DataContainers::LevelData* level, Int2 cell) {
    Components::CRollingCube* cube = CubeAt(level, cell);
    if (cube == nullptr || Engine::Camera::Main() == nullptr) {
        return std::nullopt;
    }
    return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(cube->OffsetTrans->GetTransform().GetPosition()));
}

Engine::AsyncTask<bool> SolutionPlayback::Play(Engine::Ref<AppManagers::MWorld> world,
                                               std::vector<Utilities::LevelMove> moves) {
    int rolls = 0;
    int walking = 0;
    bool won = false;
    Engine::Disposable moved = Events::CubeMoved.Subscribe([&rolls] { ++rolls; });
    Engine::Disposable walks =
        Events::PlayerMoved.Subscribe([&walking](const bool& starts) { walking += starts ? 1 : -1; });
    Engine::Disposable wins = Events::WinConditionReached.Subscribe([&] {
        won = true;
        walking = 0;
    });
    for (const Utilities::LevelMove& move : moves) {
        const AppManagers::MWorld* shown = world.Get();
        const std::optional<glm::vec2> from =
            shown ? ScreenOfCube(shown->CurrentLevel.Value().Get(), move.cell) : std::nullopt;
        if (!from) {
            break;
        }
        const int before = rolls;
        const glm::vec2 direction = glm::normalize(glm::vec2(move.direction.x, move.direction.y));
        co_await PointerGestures::Drag(*from, *from + direction * FLICK_PIXELS, FLICK_MOVES);
        if (!co_await WaitFor([&] { return rolls > before; }, MAX_FRAMES_PER_MOVE)) {
            break;
        }
        // A roll that opens a path starts a walk at once; wait for it to end.
        co_await WaitFor([&] { return walking == 0; }, MAX_FRAMES_PER_MOVE);
        // The wobble and the arrival settle before the next flick.
        co_await Engine::DelayFrame(SETTLE_FRAMES);
    }
    co_return won;
}

} // namespace Quillmoor::AppCore
