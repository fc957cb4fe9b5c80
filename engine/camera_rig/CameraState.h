// Where a camera is, which way it looks and its lens: what a virtual camera produces and what
// the brain blends and gives the main camera.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct CameraState {
    /// `t` 0 gives `from`, 1 gives `to`; rotations take the shorter way round.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t) {
        return {from.position + (to.position - from.position) * t, glm::slerp(from.rotation, to.rotation, t),
                from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t};
    }

    glm::vec3 position{0.f};                // world space; default origin
    glm::quat rotation{1.f, 0.f, 0.f, 0.f}; // world space; default looking along +z
    float fieldOfView = 60.f;               // vertical, degrees; default 60
};

} // namespace Engine
