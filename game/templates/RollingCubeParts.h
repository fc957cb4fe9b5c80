// Builds a rolling cube's own pieces on its grid-element object: the moving body with its frame,
// six faces (a path square on each walkable one), six face markers, the selection cube, a
// collider for pointer events, the roll's camera shake, the marks of hidden walkable faces (and
// of a cube others may roll onto), and the CRollingCube that ties them together.
#pragma once

#include "engine/core/SceneObject.h"

#include "game/components/LevelMaterials.h"
#include "game/data_containers/LevelDescription.h"

namespace Quillmoor::Components {
class CRollingCube;
} // namespace Quillmoor::Components

namespace Quillmoor::Templates {

class RollingCubeParts {
public:
    /// Distance of each face marker from the cube's centre.
    static constexpr float MARKER_DISTANCE = 0.45f;
    /// Side of the square path mark in the middle of a walkable face, as a share of the face.
    static constexpr float PATH_SIZE = 0.56f;

    /// Returns the body, the object that takes the cube's pointer events.
    static Engine::SceneObject& Build(Engine::SceneObject& element, const DataContainers::CubeDescription& cube,
                                      const Components::LevelMaterials& materials);

private:
    static void AddFace(Engine::SceneObject& body, Components::CRollingCube& cube, Components::CubeSides side,
                        bool walkable, const Components::LevelMaterials& materials);
};

} // namespace Quillmoor::Templates
