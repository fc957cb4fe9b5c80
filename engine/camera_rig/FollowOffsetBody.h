// The body of a virtual camera that keeps it at a fixed world-space offset from its follow
// target, closing the gap on each axis with its own damping. Sits next to the VirtualCamera.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {

class FollowOffsetBody final : public Component {
public:
    /// The position to take this frame, moving from `current` toward `target` + offset over
    /// `deltaTime`; with `snap`, exactly target + offset.
    glm::vec3 Solve(glm::vec3 current, glm::vec3 target, float deltaTime, bool snap) const;

    /// A damped axis leaves this fraction of its gap once its damping time has passed.
    static constexpr float RESIDUAL_AFTER_DAMPING = 0.01f;

    glm::vec3 followOffset{0.f, 10.f, -10.f}; // world space from the target; default above and behind
    glm::vec3 damping{1.f};                   // per axis, seconds to close 99% of a gap (0 = rigid); default 1
};

} // namespace Engine
