// The game's two scenes: the start scene with the loading screen, and "MainScene" with the
// application core, its parameters, the flow operations and the managers, whose configuration
// comes from the current asset database.
#pragma once

#include "engine/core/SceneManager.h"

#include "game/app_managers/MConfig.h"

namespace Quillmoor::AppCore {

class GameScenes {
public:
    static constexpr const char* START_SCENE = "StartScene";
    /// The loader's canvas draws above every other canvas of the game.
    static constexpr int LOADER_SORT_ORDER = 100;

    /// Registers both scenes with `scenes`, and the easing curves' fill after the first load.
    static void Register(Engine::SceneManager& scenes);

    static void BuildStartScene();
    static void BuildMainScene();
    /// The configuration and data managers, from the current asset database.
    static void BuildManagers();
    /// The flow operations on one object with their registry.
    static void BuildOperations();
    /// The root of the UI: its canvas, scaler, raycaster and canvas group and the UI manager
    /// with the first loaded UI configuration.
    static void BuildUIManager();
    /// The testers' round shortcuts, in development builds and where the dev panel is enabled.
    static void BuildDevelopmentTools();

private:
    /// The first loaded asset of each configuration class MConfig takes; null where none is.
    static AppManagers::MConfig::References ConfigReferences();
};

} // namespace Quillmoor::AppCore
