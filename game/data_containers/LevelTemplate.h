// Turns a level description into a level template: a root object with LevelData, a centre and a
// floor, and one child per grid element (an entity with its CGridElement) at its cell, with the
// Grid matching the elements' cells. Callers add the pieces of each element kind (cube body,
// star, …) through the part builders.
#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include "game/data_containers/LevelDescription.h"

namespace Quillmoor::DataContainers {

struct LevelParts {
    /// Adds a waypoint cube's own pieces to its element object.
    std::function<void(Engine::SceneObject& element, const WaypointDescription&, size_t index)> waypoint;
    /// Adds a rolling cube's own pieces to its element object.
    std::function<void(Engine::SceneObject& element, const CubeDescription&)> cube;
    /// Adds the board's own pieces (the floor's tiles) to the level's root.
    std::function<void(Engine::SceneObject& root, const LevelDescription&)> board;
};

class LevelTemplate {
public:
    /// World position of the centre of a cube standing on `cell`, before the level's spawn offset.
    static glm::vec3 CellCenter(Bramblekit::Utilities::Int2 cell) { return {cell.x + 0.5f, 0.5f, cell.y + 0.5f}; }

    static Engine::Template Make(LevelDescription level, LevelParts parts = {});

private:
    static void Build(Engine::SceneObject& root, const LevelDescription& level, const LevelParts& parts);
};

} // namespace Quillmoor::DataContainers
