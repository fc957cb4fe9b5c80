/*
 * Runs the gameplay scene frame by frame on a host, so that a caller can load a level and act on
 * it by pointer. Construction builds the scene, Load makes a level ready, and the cube lookups and
 * Flick then work on that level through SolutionPlayback.
 */
#include "game/app_core/GameplaySession.h"

#include <glm/geometric.hpp>

#include "game/app_core/GameScenes.h"
#include "game/app_core/GameplayScene.h"
#include "game/app_core/SolutionPlayback.h"

namespace Quillmoor::AppCore {

using Bramblekit::Utilities::Int2;

namespace {
// Lets the constructor's initializer build the managers before the scene.
AppManagers::MWorld* BuildGameplay() {
    GameScenes::BuildManagers();
    return GameplayScene::Build();
}
} // namespace

GameplaySession::GameplaySession(Engine::Host& host) : _host(&host), _world(BuildGameplay()) {}

bool GameplaySession::Load(const DataContainers::LevelDescription& level) {
    _world->UseLevels(DataContainers::LevelLibrary::Of({level}));
    if (!_host->RunUntil([this] { return _world->IsActiveAndEnabled() && AppManagers::MWorld::Resolve(); },
                         LOAD_FRAMES)) {
        return false;
    }
    auto load = _world->LoadLevel();
    if (!_host->RunUntil([&] { return load.IsCompleted(); }, LOAD_FRAMES)) {
        return false;
    }
    // Rethrows a failure of the finished load; without it a failed load would pass as ready.
    load.GetResult();
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        _host->Step();
    }
    return true;
}

Components::CRollingCube* GameplaySession::CubeAt(Int2 cell) {
    return SolutionPlayback::CubeAt(Level(), cell);
}

std::optional<glm::vec2> GameplaySession::ScreenOfCube(Int2 cell) {
    return SolutionPlayback::ScreenOfCube(Level(), cell);
}

bool GameplaySession::Flick(Int2 cell, glm::vec2 screenDirection, float pixels) {
    const std::optional<glm::vec2> from = ScreenOfCube(cell);
    if (!from) {
        return false;
    }
    // Normalizing makes `pixels` the drag's length: direction (3, 4) with 100 pixels moves by (60,
    // 80). The direction must not be zero, as it then has no unit vector.
    _host->Drag(*from, *from + glm::normalize(screenDirection) * pixels, SolutionPlayback::FLICK_MOVES);
    return true;
}

} // namespace Quillmoor::AppCore
