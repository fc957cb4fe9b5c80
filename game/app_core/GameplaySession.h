// The gameplay scene on the engine's host, for runs that play levels by pointer input: the level
// tool's play and the gameplay tests. It builds the managers and the gameplay scene on the current
// configuration assets, loads one level, and flicks or finds the cubes on the screen points where
// the main camera shows them.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/host/Host.h"

#include "framework/utilities/Int2.h"

#include "game/app_managers/MWorld.h"
#include "game/components/CRollingCube.h"
#include "game/data_containers/LevelDescription.h"

namespace Quillmoor::AppCore {

class GameplaySession {
public:
    /// Frames the level has to become ready in, and the frames after it for the level's entities
    /// to register and the camera to settle.
    static constexpr int LOAD_FRAMES = 10;
    static constexpr int SETTLE_FRAMES = 40;

    /// Builds on `host`'s runtime, whose configuration assets are loaded already.
    explicit GameplaySession(Engine::Host& host);

    AppManagers::MWorld& World() { return *_world; }
    /// The level being played; null before Load.
    DataContainers::LevelData* Level() { return _world->CurrentLevel.Value().Get(); }

    /// Loads `level` and waits until it is ready; false when it did not become ready in time.
    /// A failed load throws what the load threw.
    bool Load(const DataContainers::LevelDescription& level);
    /// The rolling cube standing on `cell` now, or null.
    Components::CRollingCube* CubeAt(Bramblekit::Utilities::Int2 cell);
    /// Where the main camera shows the body of the cube on `cell`, in screen pixels; none when no
    /// cube stands there or no main camera is there.
    std::optional<glm::vec2> ScreenOfCube(Bramblekit::Utilities::Int2 cell);
    /// Drags the cube on `cell` `pixels` along `screenDirection`; false when no cube is there.
    bool Flick(Bramblekit::Utilities::Int2 cell, glm::vec2 screenDirection, float pixels);

private:
    Engine::Host* _host;
    AppManagers::MWorld* _world;
};

} // namespace Quillmoor::AppCore
