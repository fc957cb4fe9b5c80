// A level as its file describes it, before any scene object exists: the grid size, the waypoint
// cubes in visiting order and the rolling cubes with their walkable faces.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/utilities/Int2.h"

#include "game/components/CubeSides.h"

namespace Quillmoor::DataContainers {

struct WaypointDescription {
    Bramblekit::Utilities::Int2 cell;
    /// Degrees per second the waypoint's star turns; default 90.
    float starSpinSpeed = 90.f;
    /// The character may stand on it; default true.
    bool playerPassable = true;
    /// A cube may roll onto it; default false.
    bool objectPassable = false;
};

struct CubeDescription {
    Bramblekit::Utilities::Int2 cell;
    /// Faces that carry a path, in the cube's own frame (it starts with Top up).
    std::vector<Components::CubeSides> walkable;
    /// Another cube may roll onto it; default false.
    bool objectPassable = false;
};

struct LevelDescription {
    /// The level template's object name, e.g. "Level_01".
    std::string name;
    /// Columns (x) and rows (y), each 1 to MAX_SIDE.
    Bramblekit::Utilities::Int2 size;
    /// Fewest rolls that win, when the author recorded it.
    std::optional<int> par;
    /// Point the overview camera looks at; unset means the middle of the grid at height 0.
    std::optional<glm::vec3> center;
    std::vector<WaypointDescription> waypoints;
    std::vector<CubeDescription> cubes;

    static constexpr int MAX_SIDE = 16;
    static constexpr int FORMAT = 1;

    glm::vec3 Center() const { return center.value_or(glm::vec3(size.x * 0.5f, 0.f, size.y * 0.5f)); }
};

} // namespace Quillmoor::DataContainers
