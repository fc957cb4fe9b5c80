/*
 * Wraps a level description and its part builders in a template whose callback fills a root
 * object. Build adds LevelData and sizes its Grid first, because AddElement writes each element
 * into that array. The board comes next, then the waypoints, then the cubes, and each optional
 * part builder runs on an object that already has its element data.
 */
#include "game/data_containers/LevelTemplate.h"

#include <algorithm>

#include "framework/core/ecs/Entity.h"

#include "game/components/CGridElement.h"
#include "game/data_containers/LevelData.h"

namespace Quillmoor::DataContainers {

namespace {

using Bramblekit::Utilities::Int2;
using Components::CGridElement;

// Needs a `cell` inside data.LevelSize and a Grid already sized to it. Position, GridPosition and
// Grid slot all come from that one cell; a second element on the same cell would replace the first
// in Grid.
CGridElement* AddElement(Engine::SceneObject& root, LevelData& data, const std::string& name, Int2 cell) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, &root);
    object->GetTransform().SetLocalPosition(LevelTemplate::CellCenter(cell));
    object->AddComponent<Bramblekit::Core::ECS::Entity>();
    auto* element = object->AddComponent<CGridElement>();
    element->GridPosition.SetValue(cell);
    data.Grid[cell.ToInt(data.LevelSize)] = element;
    // Equal to GridPosition, so CSGridElementBehaviour finds no move when it registers the
    // element. If the cell changes before then, the difference tells it which slot to clear.
    element->TempPreviousPosition = cell;
    return element;
}

} // namespace

Engine::Template LevelTemplate::Make(LevelDescription level, LevelParts parts) {
    // Copied first: the lambda in the same call moves `level`, and the order in which arguments
    // are evaluated is not fixed.
    std::string name = level.name;
    return Engine::Template(name, [level = std::move(level), parts = std::move(parts)](Engine::SceneObject& root) {
        Build(root, level, parts);
    });
}

void LevelTemplate::Build(Engine::SceneObject& root, const LevelDescription& level, const LevelParts& parts) {
    auto* data = root.AddComponent<LevelData>();
    data->LevelSize = level.size;
    data->Description = level;
    data->Grid.assign(level.size.GetAmount(), nullptr);

    Engine::SceneObject* center = Engine::SceneObject::Create("LevelCenter", &root);
    center->GetTransform().SetLocalPosition(level.Center());
    data->LevelCenter = center;
    Engine::SceneObject* floor = Engine::SceneObject::Create("LevelFloor", &root);
    // Cells start at the root's origin, so a 4 by 6 level has its floor centred on (2, 0, 3) and
    // scaled to (4, 1, 6).
    floor->GetTransform().SetLocalPosition({level.size.x * 0.5f, 0.f, level.size.y * 0.5f});
    floor->GetTransform().SetLocalScale({float(level.size.x), 1.f, float(level.size.y)});
    data->LevelFloor = floor;
    if (parts.board) {
        parts.board(root, level);
    }

    for (size_t i = 0; i < level.waypoints.size(); ++i) {
        const WaypointDescription& waypoint = level.waypoints[i];
        CGridElement* element = AddElement(root, *data, "Waypoint_" + std::to_string(i), waypoint.cell);
        element->PlayerPassable = waypoint.playerPassable;
        element->ObjectPassable = waypoint.objectPassable;
        // The description's order is kept, since TurnStartState::Waypoint is an index into this
        // list.
        data->PlayerWaypoints.emplace_back(element);
        if (parts.waypoint) {
            parts.waypoint(element->GetSceneObject(), waypoint, i);
        }
    }
    for (size_t i = 0; i < level.cubes.size(); ++i) {
        const CubeDescription& cube = level.cubes[i];
        CGridElement* element = AddElement(root, *data, "Cube_" + std::to_string(i), cube.cell);
        element->ObjectPassable = cube.objectPassable;
        data->Cubes.emplace_back(element);
        // Cubes start upright: the top face decides until the first roll.
        element->PlayerPassable =
            std::find(cube.walkable.begin(), cube.walkable.end(), Components::CubeSides::Top) != cube.walkable.end();
        if (parts.cube) {
            parts.cube(element->GetSceneObject(), cube);
        }
    }
}

} // namespace Quillmoor::DataContainers
