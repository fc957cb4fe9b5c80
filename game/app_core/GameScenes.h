// The game's two scenes: the start scene with the loading screen, and "MainScene" with the
// application core, its parameters, the flow operations and the managers.
#pragma once

#include "engine/core/SceneManager.h"

namespace Quillmoor::AppCore {

class GameScenes {
public:
    static constexpr const char* START_SCENE = "StartScene";

    /// Registers both scenes with `scenes`.
    static void Register(Engine::SceneManager& scenes);

    static void BuildStartScene();
    static void BuildMainScene();
};

} // namespace Quillmoor::AppCore
