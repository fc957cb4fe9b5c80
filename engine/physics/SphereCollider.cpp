/*
 * Turns a sphere collider's local radius and its object's transform into a world-space sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const glm::vec3 scale = transform.GetLossyScale();
    // Absolute values let a mirrored axis count by size: scale (1, -3, 2) multiplies the radius by
    // 3.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return Sphere{WorldCenter(transform.GetRotation(), scale), radius * largest};
}

} // namespace Engine
