// One running camera shake: an oscillation along the impulse's velocity whose strength falls to
// exactly zero at the end of its duration. The brain adds the offsets of all running shakes to
// the main camera's position.
#pragma once

#include <glm/vec3.hpp>

namespace Engine {

struct CameraImpulse {
    /// The displacement now; zero once the shake is over.
    glm::vec3 Offset() const;
    bool IsOver() const { return elapsed >= duration; }

    glm::vec3 velocity{0.f}; // direction, and strength as the starting amplitude in world units; default none
    float duration = 0.3f;   // seconds until it has died out; default 0.3
    float frequency = 12.f;  // oscillations per second; default 12
    float elapsed = 0.f;     // seconds since it started; default 0
};

} // namespace Engine
