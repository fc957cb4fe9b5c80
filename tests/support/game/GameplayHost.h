// A headless game with the gameplay scene (camera rig, world manager, gameplay systems) built on
// the game's configuration, playing a level given as text. Tests drive it through real pointer
// events on the screen points where the main camera shows the cubes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Key.h"
#include "engine/reactive/Disposable.h"

#include "framework/utilities/Int2.h"

#include "game/app_core/GameplaySession.h"
#include "game/utilities/LevelSolver.h"

#include "tests/support/EngineHost.h"

namespace Testing {

class GameplayHost {
public:
    /// Frames of `frameTime` seconds (none: real time). With `withCharacter` the levels spawn
    /// the game's character.
    explicit GameplayHost(bool withCharacter = false, std::optional<float> frameTime = EngineHost::DEFAULT_FRAME_TIME);

    EngineHost& Host() { return _host; }
    Quillmoor::AppManagers::MWorld& World() { return _session->World(); }
    Quillmoor::DataContainers::LevelData& Level() { return *_session->Level(); }

    /// Loads the level `levelJson` describes (a level file's text) and waits until it is ready.
    void Play(const std::string& levelJson);
    /// Loads the shipped level file `fileName` (e.g. "Level_03.json") from the source tree.
    void PlayShipped(const std::string& fileName);
    /// Presses `key` for one frame and releases it, with `modifier` held around it when given.
    void PressKey(Engine::Key key, std::optional<Engine::Key> modifier = std::nullopt);

    /// The rolling cube standing on `cell` now, or null.
    Quillmoor::Components::CRollingCube* CubeAt(Bramblekit::Utilities::Int2 cell) { return _session->CubeAt(cell); }
    /// Where the main camera shows the body of the cube on `cell`, in screen pixels.
    glm::vec2 ScreenOfCube(Bramblekit::Utilities::Int2 cell);
    /// Flicks the cube on `cell` with a short drag along `screenDirection` (pixels).
    void FlickCube(Bramblekit::Utilities::Int2 cell, glm::vec2 screenDirection);
    void TapCube(Bramblekit::Utilities::Int2 cell);
    /// Steps until no roll is playing (at most `seconds` of game time).
    void Settle(float seconds = 2.f);
    /// Plays `moves` with one flick each, from where the camera shows the centre of the move's
    /// cell, letting each roll play out; whether the level has been won once the last roll has
    /// played. A win before the last roll (or before the first) is a test failure.
    bool WinWithFlicksAtCells(const std::vector<Quillmoor::Utilities::LevelMove>& moves);

    static constexpr float FLICK_PIXELS = 60.f;
    /// A small level file named "Level_Test": a 3 x 2 board, waypoints on (0,0) and (2,0) and one
    /// cube on (1,1) whose Back face can be walked on.
    static constexpr const char* SMALL_LEVEL = R"({"format":1,"name":"Level_Test","size":[3,2],
  "waypoints":[{"cell":[0,0]},{"cell":[2,0]}],"cubes":[{"cell":[1,1],"walkable":["Back"]}]})";

private:
    EngineHost _host;
    std::unique_ptr<Quillmoor::AppCore::GameplaySession> _session;
    /// Times the win condition was reached since the host was made.
    int _wins = 0;
    Engine::Disposable _winWatch;
};

} // namespace Testing
