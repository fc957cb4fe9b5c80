// Marks an object as a moving body. A dynamic body is moved by its velocity at every physics
// step; a kinematic one is moved only by code. A collider needs a body on its object or an
// ancestor for its overlaps with triggers to be reported (still shapes never report each other).
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Rigidbody final : public Component {
public:
    glm::vec3 velocity{0.f};  // world units per second; default at rest
    bool isKinematic = false; // moved by code only, velocity is not applied; default false

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
