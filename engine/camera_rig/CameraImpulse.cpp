#include "engine/camera_rig/CameraImpulse.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Engine {

glm::vec3 CameraImpulse::Offset() const {
    if (IsOver() || duration <= 0.f) {
        return glm::vec3(0.f);
    }
    // A quadratic fade keeps the end smooth; the sine starts at zero, so the shake starts
    // without a jump as well.
    const float remaining = 1.f - elapsed / duration;
    const float wave = std::sin(glm::two_pi<float>() * frequency * elapsed);
    return velocity * (remaining * remaining * wave);
}

} // namespace Engine
