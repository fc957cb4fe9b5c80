// A box collider: `size` around `center` in the object's local space, turned and scaled with
// the object.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    ColliderShape WorldShape() const override;

    glm::vec3 size{1.f}; // local-space edge lengths; default a unit cube
};

} // namespace Engine
