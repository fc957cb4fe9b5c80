// Vector and rotation helpers the engine's Transform does not offer: the rotation that looks
// along a direction, and turning a vector toward another by a bounded angle and length.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Bramblekit::Utilities {

class VectorMath {
public:
    static constexpr float EPSILON = 1e-6f;

    /// The rotation whose forward axis (+z) points along `forward`, with `up` as near its up
    /// axis as it can be. A zero `forward` gives no rotation; one parallel to `up` keeps +z
    /// as the up hint instead.
    static glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.f, 1.f, 0.f});

    /// `current` turned toward `target` by at most `maxRadiansDelta` and its length moved
    /// toward the target's by at most `maxMagnitudeDelta`. Opposite vectors turn about an axis
    /// perpendicular to `current`; when either vector is zero it moves in a straight line.
    static glm::vec3 RotateTowards(glm::vec3 current, glm::vec3 target, float maxRadiansDelta, float maxMagnitudeDelta);

    /// The angle between two vectors in radians, 0..pi; 0 when either is zero.
    static float AngleBetween(glm::vec3 a, glm::vec3 b);

    /// `current` moved toward `target` by at most `maxDistanceDelta`, without overshooting.
    static glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta);
};

} // namespace Bramblekit::Utilities
