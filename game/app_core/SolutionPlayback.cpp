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
    // Named outside the co_await: g++ 12 destroys what is made inside one twice.
    Engine::WaitUntilAwaiter wait = Engine::WaitUntil([&] { return done() || frames++ >= maxFrames; });
    co_await wait;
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
    // Each wait is a named task before it is awaited, for the same reason as in WaitFor.
    for (const Utilities::LevelMove& move : moves) {
        // A press lands on the cube only once nothing covers it (a screen still changing).
        std::optional<glm::vec2> from;
        const auto pressable = [&] {
            const AppManagers::MWorld* shown = world.Get();
            const DataContainers::LevelData* level = shown ? shown->CurrentLevel.Value().Get() : nullptr;
            const Components::CRollingCube* cube = CubeAt(level, move.cell);
            from = ScreenOfCube(level, move.cell);
            return from && PointerGestures::Reaches(*from, cube->GetSceneObject());
        };
        Engine::AsyncTask<bool> reachable = WaitFor(pressable, MAX_FRAMES_PER_MOVE);
        if (!co_await reachable) {
            break;
        }
        const int before = rolls;
        const glm::vec2 direction = glm::normalize(glm::vec2(move.direction.x, move.direction.y));
        co_await PointerGestures::Drag(*from, *from + direction * FLICK_PIXELS, FLICK_MOVES);
        Engine::AsyncTask<bool> rolled = WaitFor([&] { return rolls > before; }, MAX_FRAMES_PER_MOVE);
        if (!co_await rolled) {
            break;
        }
        // A roll that opens a path starts a walk at once; wait for it to end.
        Engine::AsyncTask<bool> walked = WaitFor([&] { return walking == 0; }, MAX_FRAMES_PER_MOVE);
        co_await walked;
        // The wobble and the arrival settle before the next flick.
        co_await Engine::DelayFrame(SETTLE_FRAMES);
    }
    co_return won;
}

} // namespace Quillmoor::AppCore
