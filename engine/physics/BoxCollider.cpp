/*
 * Turns a box collider's local size and its object's transform into a world-space oriented box.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace Engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const glm::quat rotation = transform.GetRotation();
    const glm::vec3 scale = transform.GetLossyScale();
    // A mirrored axis must not give a negative extent: size 2 at scale -3 yields 3.
    return OrientedBox{WorldCenter(rotation, scale), rotation, glm::abs(size * scale) * 0.5f};
}

} // namespace Engine
