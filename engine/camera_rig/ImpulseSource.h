// Shakes the main camera: each GenerateImpulse starts a shake on the CameraBrain of
// Camera::Main() that dies out over `duration`. Without a main camera and brain it does nothing.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {

class ImpulseSource final : public Component {
public:
    /// A shake along `defaultVelocity`.
    void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
    /// A shake along `velocity`, whose length is the starting amplitude in world units.
    void GenerateImpulse(glm::vec3 velocity);

    glm::vec3 defaultVelocity{0.f, -0.1f, 0.f}; // default a small downward bump
    float duration = 0.3f;                      // seconds; default 0.3
    float frequency = 12.f;                     // oscillations per second; default 12
};

} // namespace Engine
