// A sphere collider: `radius` around `center` in the object's local space. Under a non-uniform
// scale the sphere stays round, sized by the largest scale axis.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    ColliderShape WorldShape() const override;

    float radius = 0.5f; // local-space radius; default 0.5
};

} // namespace Engine
