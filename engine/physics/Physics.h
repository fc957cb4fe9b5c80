// Physics queries for game code: raycasts against the enabled colliders of active objects,
// answered by the runtime's PhysicsWorld.
#pragma once

#include <limits>
#include <optional>

#include "engine/core/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Physics {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    /// The nearest collider (triggers included) on a layer in `layerMask` that `ray` enters
    /// within `maxDistance`. Colliders the ray starts inside are not hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                             LayerMask layerMask = LayerMask::Everything());
};

} // namespace Engine
