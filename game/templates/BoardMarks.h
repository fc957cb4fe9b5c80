// The flat marks that make a level readable from above without relying on colour: a tile on every
// cell over a darker base (empty cells and the board's edge show), a square outline on elements
// a cube may roll onto, and on each rolling cube the marks of walkable faces the camera cannot
// see: a stub at the top's edge toward each such side face and four corner dots for the bottom;
// and the hint's glow and arrow.
#pragma once

#include <array>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

#include "game/components/LevelMaterials.h"
#include "game/data_containers/LevelDescription.h"

namespace Quillmoor::Components {
class CRollingCube;
}

namespace Quillmoor::Templates {

class BoardMarks {
public:
    /// Share of a cell a floor tile covers; the base shows between tiles.
    static constexpr float TILE_SIZE = 0.92f;
    /// How far the base reaches past the outer cells.
    static constexpr float BASE_MARGIN = 0.12f;
    /// Height of the marks above the top face of the cube they sit on (its centre is 0.5 below).
    static constexpr float TOP_HEIGHT = 0.508f;
    /// Where a side stub sits from the top's centre, and its size along and across that side.
    static constexpr float STUB_DISTANCE = 0.37f;
    static constexpr glm::vec2 STUB_SIZE{0.2f, 0.16f};
    static constexpr float CORNER_DISTANCE = 0.37f;
    static constexpr float CORNER_SIZE = 0.1f;
    static constexpr float OUTLINE_DISTANCE = 0.3f;
    static constexpr float OUTLINE_THICKNESS = 0.05f;
    /// The hint arrow: a shaft from the top's centre past its edge, and a head of two bars.
    static constexpr glm::vec2 ARROW_SHAFT{0.7f, 0.17f};
    static constexpr glm::vec2 ARROW_HEAD_BAR{0.42f, 0.17f};
    static constexpr float HINT_GLOW_SIZE = 1.14f;
    /// World directions of the side stubs, in CRollingCube::SideStubs order: +x, -x, +z, -z.
    static constexpr std::array<glm::vec3, 4> STUB_DIRECTIONS = {
        {{1.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 0.f, -1.f}}};

    /// A flat, upward-facing square of `size` (x, z) at `position` under `parent`.
    static Engine::SceneObject& AddFlat(Engine::SceneObject& parent, const std::string& name, glm::vec3 position,
                                        glm::vec2 size, const std::shared_ptr<Engine::Material>& material);
    /// The base and one tile per cell, under the level's root (cells start at the root's origin).
    static void AddFloor(Engine::SceneObject& root, const DataContainers::LevelDescription& level,
                         const Components::LevelMaterials& materials);
    /// A square outline on top of an element whose centre is `parent`'s origin.
    static void AddObjectPassableOutline(Engine::SceneObject& parent, const Components::LevelMaterials& materials);
    /// The hidden-face marks of `cube` under `follow` (which moves with the body, never turning).
    static void AddHiddenPathMarks(Engine::SceneObject& follow, Components::CRollingCube& cube,
                                   const Components::LevelMaterials& materials);
    /// The hint's glow (under `body`) and arrow (under `follow`), both hidden.
    static void AddHintMarks(Engine::SceneObject& body, Engine::SceneObject& follow, Components::CRollingCube& cube,
                             const Components::LevelMaterials& materials);
};

} // namespace Quillmoor::Templates
