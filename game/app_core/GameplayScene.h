// Builds the gameplay part of the main scene: the camera rig, the world manager with the pieces
// of every level element, and the gameplay systems (grid, rolling cubes, hints, waypoint stars,
// the character and its view) with the keyboard controls beside them, sharing one set of level
// materials.
#pragma once

#include "game/app_managers/MWorld.h"
#include "game/components/LevelMaterials.h"

namespace Quillmoor::AppCore {

class GameplayScene {
public:
    /// Builds it all in the active scene and returns the world manager.
    static AppManagers::MWorld* Build();

    /// The level element pieces for `materials`; a cube's body takes its pointer events.
    static DataContainers::LevelParts LevelPartsFor(const Components::LevelMaterials& materials);

private:
    static void BuildCube(Engine::SceneObject& element, const DataContainers::CubeDescription& cube,
                          const Components::LevelMaterials& materials);
    static void BuildSystems(const Components::LevelMaterials& materials);
};

} // namespace Quillmoor::AppCore
