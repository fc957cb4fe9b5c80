// Builds a waypoint cube's own pieces on its grid-element object: the cube body, the star above
// it with its trigger and pickup burst, an outline when cubes may roll onto it, and the
// CWaypointCube that ties them together.
#pragma once

#include "engine/core/SceneObject.h"

#include "game/components/LevelMaterials.h"
#include "game/data_containers/LevelDescription.h"

namespace Quillmoor::Templates {

class WaypointCubeParts {
public:
    /// Height of the star's centre above the cube's centre.
    static constexpr float STAR_HEIGHT = 0.95f;
    static constexpr float STAR_SIZE = 0.5f;

    static void Build(Engine::SceneObject& element, const DataContainers::WaypointDescription& waypoint, size_t index,
                      const Components::LevelMaterials& materials);
};

} // namespace Quillmoor::Templates
