// A waypoint cube's parts: the star that spins above it, the star's touch area and pickup burst,
// and whether the star has been collected.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include "framework/core/ecs/EntityComponent.h"

namespace Quillmoor::Components {

class CWaypointCube final : public Bramblekit::Core::ECS::EntityComponent<CWaypointCube> {
public:
    Engine::Ref<Engine::MeshRenderer> CubeRenderer;
    /// Played when the star is picked up.
    Engine::Ref<Engine::ParticleSystem> StarPickupPS;
    /// The star object: spun, scaled, shown and hidden.
    Engine::Ref<Engine::SceneObject> StarParent;
    /// The star's touch area (a trigger), with its enter events.
    Engine::Ref<Engine::Collider> StarCollider;
    Engine::Ref<Engine::TriggerEvents> StarTrigger;
    /// Authored visiting order; the walk uses the level's waypoint list instead.
    int32_t WaypointOrder = 0;
    Engine::ObservableValue<bool> StarCollected{false};
    /// Degrees per second.
    float StarSpinningSpeed = 90.f;
    /// Holds the spin and the pickup animation.
    Engine::DisposableBag StarAnimationDisposable;

protected:
    void OnComponentDisable() override { StarAnimationDisposable.Clear(); }
};

} // namespace Quillmoor::Components
