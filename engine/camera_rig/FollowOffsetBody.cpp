#include "engine/camera_rig/FollowOffsetBody.h"

#include <cmath>

namespace Engine {

namespace {
// Exponential approach: the share of the gap to close this frame, independent of frame rate.
float ClosedShare(float dampingTime, float deltaTime) {
    if (dampingTime <= 0.f) {
        return 1.f;
    }
    const float rate = -std::log(FollowOffsetBody::RESIDUAL_AFTER_DAMPING) / dampingTime;
    return 1.f - std::exp(-rate * deltaTime);
}
} // namespace

glm::vec3 FollowOffsetBody::Solve(glm::vec3 current, glm::vec3 target, float deltaTime, bool snap) const {
    const glm::vec3 wanted = target + followOffset;
    if (snap) {
        return wanted;
    }
    glm::vec3 next = current;
    for (int axis = 0; axis < 3; ++axis) {
        next[axis] += (wanted[axis] - current[axis]) * ClosedShare(damping[axis], deltaTime);
    }
    return next;
}

} // namespace Engine
