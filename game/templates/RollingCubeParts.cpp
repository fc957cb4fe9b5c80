/*
 * Builds the visible and clickable parts of a rolling cube under its element and stores them in
 * the cube's component. What has to turn with a roll (faces, side markers, selection, glow) goes
 * under Body; what must keep its direction goes under the sibling Follow. Build creates these two
 * first and then lets AddFace and BoardMarks fill them in.
 */
#include "game/templates/RollingCubeParts.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/camera_rig/ImpulseSource.h"
#include "engine/physics/BoxCollider.h"

#include "game/components/CRollingCube.h"
#include "game/templates/BoardMarks.h"

namespace Quillmoor::Templates {

using Components::CubeSides;

namespace {

// Turns a quad (which faces -z) to face along `normal`.
glm::quat FacingRotation(glm::vec3 normal) {
    // The normal must have unit length. For +z the two directions are opposite, and glm::rotation
    // then picks a perpendicular axis for the half turn.
    return glm::rotation(glm::vec3(0.f, 0.f, -1.f), normal);
}

Engine::MeshRenderer* AddRenderer(Engine::SceneObject& object, Engine::MeshShape shape,
                                  const std::shared_ptr<Engine::Material>& material) {
    auto* renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer->mesh.shape = shape;
    renderer->SetMaterial(material);
    return renderer;
}

} // namespace

Engine::SceneObject& RollingCubeParts::Build(Engine::SceneObject& element, const DataContainers::CubeDescription& cube,
                                             const Components::LevelMaterials& materials) {
    auto* rolling = element.AddComponent<Components::CRollingCube>();

    Engine::SceneObject* body = Engine::SceneObject::Create("Body", &element);
    rolling->OffsetTrans = body;
    rolling->FrameRenderer = AddRenderer(*body, Engine::MeshShape::RoundedCube, materials.frame);
    body->AddComponent<Engine::BoxCollider>()->size = glm::vec3(1.f);
    for (size_t i = 0; i < Components::ALL_CUBE_SIDES.size(); ++i) {
        const Components::CubeSides side = Components::ALL_CUBE_SIDES[i];
        // A side missing from the list counts as not walkable, and a repeated one makes no
        // difference.
        const bool walkable = std::find(cube.walkable.begin(), cube.walkable.end(), side) != cube.walkable.end();
        AddFace(*body, *rolling, side, walkable, materials);
    }

    Engine::SceneObject* selectionParent = Engine::SceneObject::Create("Selection", body);
    // Only the parent is switched off; the cube below stays active and appears as soon as the
    // parent does.
    selectionParent->SetActive(false);
    Engine::SceneObject* selectionCube = Engine::SceneObject::Create("SelectionCube", selectionParent);
    AddRenderer(*selectionCube, Engine::MeshShape::RoundedCube, materials.selection);
    rolling->SelectionCubeParent = selectionParent;
    rolling->SelectionCube = selectionCube;

    // Follow has to exist before the BoardMarks calls, which attach their objects to it.
    rolling->FollowTrans = Engine::SceneObject::Create("Follow", &element);
    BoardMarks::AddHiddenPathMarks(*rolling->FollowTrans.Get(), *rolling, materials);
    BoardMarks::AddHintMarks(*body, *rolling->FollowTrans.Get(), *rolling, materials);
    if (cube.objectPassable) {
        BoardMarks::AddObjectPassableOutline(*rolling->FollowTrans.Get(), materials);
    }
    rolling->ImpulseSource = element.AddComponent<Engine::ImpulseSource>();
    return *body;
}

void RollingCubeParts::AddFace(Engine::SceneObject& body, Components::CRollingCube& cube, Components::CubeSides side,
                               bool walkable, const Components::LevelMaterials& materials) {
    const glm::vec3 normal = Components::CubeSideNormal(side);
    const std::string name(Components::ToString(side));

    Engine::SceneObject* face = Engine::SceneObject::Create("Face_" + name, &body);
    // The face lies 0.001 outside the unit cube's surface at 0.5, so the body does not cover it.
    face->GetTransform().SetLocalPosition(normal * 0.501f);
    face->GetTransform().SetLocalRotation(FacingRotation(normal));
    face->GetTransform().SetLocalScale(glm::vec3(0.86f));
    // Renderers are appended in call order, so their order is that of ALL_CUBE_SIDES in Build,
    // while Sides below is indexed by the side's own value.
    cube.SideRenderers.emplace_back(AddRenderer(*face, Engine::MeshShape::Quad, materials.side));
    if (walkable) {
        // The path is a shape on the face, a square in its middle, not only a colour.
        Engine::SceneObject* strip = Engine::SceneObject::Create("Path", face);
        // Local -z points outward on a face. The face's scale of 0.86 shrinks the step to about
        // 0.0017, which puts the path at 0.5027 from the centre, just in front of the face.
        strip->GetTransform().SetLocalPosition({0.f, 0.f, -0.002f});
        // The size is a share of the face, not of the cube, because the face's scale applies to it
        // too.
        strip->GetTransform().SetLocalScale({PATH_SIZE, PATH_SIZE, 1.f});
        AddRenderer(*strip, Engine::MeshShape::Quad, materials.path);
    }

    Engine::SceneObject* marker = Engine::SceneObject::Create("Side_" + name, &body);
    marker->GetTransform().SetLocalPosition(normal * MARKER_DISTANCE);
    // Every side gets a marker and an entry in Sides; the active flag is what tells walkable sides
    // from the others.
    marker->SetActive(walkable);
    cube.Sides[static_cast<size_t>(side)] = {side, marker};
}

} // namespace Quillmoor::Templates
