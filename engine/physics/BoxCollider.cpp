#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace Engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    return OrientedBox{transform.TransformPoint(center), transform.GetRotation(),
                       glm::abs(size * transform.GetLossyScale()) * 0.5f};
}

} // namespace Engine
