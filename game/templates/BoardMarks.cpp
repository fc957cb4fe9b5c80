/*
 * Builds thin quads and small groups of them as scene objects, and hands the switchable ones to
 * the rolling cube component, hidden at first. AddFlat is the shared builder: floor, outline,
 * stubs, dots and arrow all go through it, while the glow is a rounded cube with a renderer of its
 * own. No state is kept here between calls; the results live in the scene tree and in the cube's
 * fields.
 */
#include "game/templates/BoardMarks.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/render/MeshRenderer.h"

#include "game/components/CRollingCube.h"

namespace Quillmoor::Templates {

Engine::SceneObject& BoardMarks::AddFlat(Engine::SceneObject& parent, const std::string& name, glm::vec3 position,
                                         glm::vec2 size, const std::shared_ptr<Engine::Material>& material) {
    Engine::SceneObject* flat = Engine::SceneObject::Create(name, &parent);
    flat->GetTransform().SetLocalPosition(position);
    // A quad faces -z; turned to face up, its local y runs along world z.
    flat->GetTransform().SetLocalRotation(glm::rotation(glm::vec3(0.f, 0.f, -1.f), glm::vec3(0.f, 1.f, 0.f)));
    // The scale acts before the rotation, so size.y goes on local y to end up along the parent's
    // z.
    flat->GetTransform().SetLocalScale({size.x, size.y, 1.f});
    auto* renderer = flat->AddComponent<Engine::MeshRenderer>();
    renderer->mesh.shape = Engine::MeshShape::Quad;
    renderer->SetMaterial(material);
    return *flat;
}

void BoardMarks::AddFloor(Engine::SceneObject& root, const DataContainers::LevelDescription& level,
                          const Components::LevelMaterials& materials) {
    Engine::SceneObject* board = Engine::SceneObject::Create("Board", &root);
    const glm::vec2 size(float(level.size.x), float(level.size.y));
    // A 3 by 2 level gets a base centred at (1.5, 1) and 3.24 by 2.24 in size. It lies 0.004 under
    // the tiles, because quads at one height would flicker through each other.
    AddFlat(*board, "Base", {size.x * 0.5f, -0.004f, size.y * 0.5f}, size + glm::vec2(2.f * BASE_MARGIN),
            materials.floorBase);
    for (int y = 0; y < level.size.y; ++y) {
        for (int x = 0; x < level.size.x; ++x) {
            // Adding half a cell reaches the cell's centre; a tile of 0.92 leaves a gap of 0.08 to
            // its neighbour.
            AddFlat(*board, "Tile_" + std::to_string(x) + "_" + std::to_string(y), {x + 0.5f, 0.f, y + 0.5f},
                    glm::vec2(TILE_SIZE), materials.floorTile);
        }
    }
}

void BoardMarks::AddObjectPassableOutline(Engine::SceneObject& parent, const Components::LevelMaterials& materials) {
    Engine::SceneObject* outline = Engine::SceneObject::Create("ObjectPassable", &parent);
    const float length = 2.f * OUTLINE_DISTANCE + OUTLINE_THICKNESS;
    for (size_t i = 0; i < STUB_DIRECTIONS.size(); ++i) {
        const glm::vec3 side = STUB_DIRECTIONS[i];
        const glm::vec2 size =
            side.x != 0.f ? glm::vec2(OUTLINE_THICKNESS, length) : glm::vec2(length, OUTLINE_THICKNESS);
        AddFlat(*outline, "Edge_" + std::to_string(i), side * OUTLINE_DISTANCE + glm::vec3(0.f, TOP_HEIGHT, 0.f), size,
                materials.passableMark);
    }
}

void BoardMarks::AddHiddenPathMarks(Engine::SceneObject& follow, Components::CRollingCube& cube,
                                    const Components::LevelMaterials& materials) {
    Engine::SceneObject* marks = Engine::SceneObject::Create("HiddenPaths", &follow);
    cube.HiddenPathMarks = marks;
    for (size_t i = 0; i < STUB_DIRECTIONS.size(); ++i) {
        const glm::vec3 side = STUB_DIRECTIONS[i];
        // STUB_SIZE fits the x sides as it stands, 0.2 along x; for the z sides it is swapped so
        // the long side still points outward.
        const glm::vec2 size = side.x != 0.f ? STUB_SIZE : glm::vec2(STUB_SIZE.y, STUB_SIZE.x);
        Engine::SceneObject& stub =
            AddFlat(*marks, "Stub_" + std::to_string(i), side * STUB_DISTANCE + glm::vec3(0.f, TOP_HEIGHT, 0.f), size,
                    materials.pathMark);
        stub.SetActive(false);
        cube.SideStubs[i] = &stub;
    }
    Engine::SceneObject* bottom = Engine::SceneObject::Create("Bottom", marks);
    // The dots stay active themselves under this inactive parent, so one switch on BottomMark
    // shows or hides all four.
    bottom->SetActive(false);
    for (const glm::vec2 corner :
         {glm::vec2(1.f, 1.f), glm::vec2(1.f, -1.f), glm::vec2(-1.f, 1.f), glm::vec2(-1.f, -1.f)}) {
        AddFlat(*bottom, "Corner",
                glm::vec3(corner.x, 0.f, corner.y) * CORNER_DISTANCE + glm::vec3(0.f, TOP_HEIGHT, 0.f),
                glm::vec2(CORNER_SIZE), materials.pathMark);
    }
    cube.BottomMark = bottom;
}

} // namespace Quillmoor::Templates

namespace Quillmoor::Templates {

void BoardMarks::AddHintMarks(Engine::SceneObject& body, Engine::SceneObject& follow, Components::CRollingCube& cube,
                              const Components::LevelMaterials& materials) {
    Engine::SceneObject* glow = Engine::SceneObject::Create("HintGlow", &body);
    glow->GetTransform().SetLocalScale(glm::vec3(HINT_GLOW_SIZE));
    auto* renderer = glow->AddComponent<Engine::MeshRenderer>();
    renderer->mesh.shape = Engine::MeshShape::RoundedCube;
    renderer->SetMaterial(materials.hintGlow);
    glow->SetActive(false);
    cube.HintGlow = glow;

    // Drawn a little above the other marks; the tip stands over the cell the roll goes to.
    Engine::SceneObject* arrow = Engine::SceneObject::Create("HintArrow", &follow);
    arrow->SetActive(false);
    const float height = TOP_HEIGHT + 0.004f;
    // The arrow is built pointing along +x: a centre at 0.35 makes the shaft run from 0 to 0.7.
    AddFlat(*arrow, "Shaft", {ARROW_SHAFT.x * 0.5f, height, 0.f}, ARROW_SHAFT, materials.hintArrow);
    for (const float side : {1.f, -1.f}) {
        Engine::SceneObject& bar = AddFlat(*arrow, "Head", {0.f, height, 0.f}, ARROW_HEAD_BAR, materials.hintArrow);
        // Each bar runs back from the tip at 45 degrees to the shaft.
        const glm::quat turn = glm::angleAxis(glm::radians(45.f * side), glm::vec3(0.f, 1.f, 0.f));
        // The centre is drawn back by 0.125, half the bar's length less half its width. Both bars
        // therefore reach 0.085 past the shaft's end, and their outer corners meet at x = 0.7 +
        // 0.085 * 1.414 = 0.82 in a closed point.
        const glm::vec3 back = turn * glm::vec3(-ARROW_HEAD_BAR.x * 0.5f + ARROW_HEAD_BAR.y * 0.5f, 0.f, 0.f);
        bar.GetTransform().SetLocalPosition(glm::vec3(ARROW_SHAFT.x, height, 0.f) + back);
        // The turn is multiplied on the left so the quad is first laid flat and then swung about
        // the vertical; the other order would tip it out of the plane.
        bar.GetTransform().SetLocalRotation(turn * bar.GetTransform().GetLocalRotation());
    }
    cube.HintArrow = arrow;
}

} // namespace Quillmoor::Templates
