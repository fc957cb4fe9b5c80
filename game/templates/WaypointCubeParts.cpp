/*
 * Assembles the pieces before the component that uses them: the renderer, collider, trigger events
 * and particle system are created first, so CWaypointCube can be handed pointers to them at the
 * end. The star and its burst are siblings under the element, so scaling or hiding the star leaves
 * the burst untouched.
 */
#include "game/templates/WaypointCubeParts.h"

#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include "game/components/CWaypointCube.h"
#include "game/configs/GameLayers.h"
#include "game/templates/BoardMarks.h"

namespace Quillmoor::Templates {

void WaypointCubeParts::Build(Engine::SceneObject& element, const DataContainers::WaypointDescription& waypoint,
                              size_t index, const Components::LevelMaterials& materials) {
    auto* body = element.AddComponent<Engine::MeshRenderer>();
    body->mesh.shape = Engine::MeshShape::RoundedCube;
    body->SetMaterial(materials.waypoint);

    if (waypoint.objectPassable) {
        BoardMarks::AddObjectPassableOutline(element, materials);
    }

    Engine::SceneObject* star = Engine::SceneObject::Create("Star", &element);
    // Taps go through the star to the cube below it.
    star->SetLayer(Configs::GameLayers::IGNORE_POINTER);
    star->GetTransform().SetLocalPosition({0.f, STAR_HEIGHT, 0.f});
    // The shape sits on a child at the star's size, so the pickup can scale the star from 1.
    Engine::SceneObject* starShape = Engine::SceneObject::Create("StarShape", star);
    starShape->GetTransform().SetLocalScale(glm::vec3(STAR_SIZE));
    auto* starRenderer = starShape->AddComponent<Engine::MeshRenderer>();
    starRenderer->mesh.shape = Engine::MeshShape::Star;
    starRenderer->SetMaterial(materials.star);
    auto* trigger = star->AddComponent<Engine::SphereCollider>();
    // Half the star's size, 0.5 * 0.5 = 0.25. The collider sits on the unscaled star, not on
    // StarShape, so STAR_SIZE has to be applied here as well.
    trigger->radius = STAR_SIZE * 0.5f;
    trigger->isTrigger = true;
    auto* triggerEvents = star->AddComponent<Engine::TriggerEvents>();

    Engine::SceneObject* burst = Engine::SceneObject::Create("PickupBurst", &element);
    burst->GetTransform().SetLocalPosition({0.f, STAR_HEIGHT, 0.f});
    auto* particles = burst->AddComponent<Engine::ParticleSystem>();
    // The burst matches the star by reading its material, which is dereferenced here and so must
    // be set.
    particles->color = materials.star->GetMainColor();
    // Otherwise the burst would be set to play as soon as its object is enabled, before any
    // pickup.
    particles->playOnEnable = false;

    auto* cube = element.AddComponent<Components::CWaypointCube>();
    cube->CubeRenderer = body;
    cube->StarParent = star;
    cube->StarCollider = trigger;
    cube->StarTrigger = triggerEvents;
    cube->StarPickupPS = particles;
    cube->WaypointOrder = static_cast<int32_t>(index);
    cube->StarSpinningSpeed = waypoint.starSpinSpeed;
}

} // namespace Quillmoor::Templates
