/*
 * Turns and moves vectors in limited steps, measures angles and builds look rotations, with
 * separate branches for lengths near zero. RotateTowards handles direction and length apart, and
 * hands over to the straight-line MoveTowards when there is no usable angle between the vectors.
 */
#include "framework/utilities/VectorMath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Bramblekit::Utilities {

namespace {

float MoveLengthTowards(float current, float target, float maxDelta) {
    // Never overshoots: from 5 towards 2, a step of 1 gives 4 and a step of 4 gives 2.
    return std::abs(target - current) <= maxDelta ? target : current + std::copysign(maxDelta, target - current);
}

/// A unit vector perpendicular to the unit vector `v`.
glm::vec3 Perpendicular(glm::vec3 v) {
    // The helper must not be nearly parallel to `v`, or the cross product would shrink towards
    // zero and could not be normalized.
    const glm::vec3 helper = std::abs(v.y) < 0.99f ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(1.f, 0.f, 0.f);
    return glm::normalize(glm::cross(v, helper));
}

} // namespace

glm::quat VectorMath::LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (glm::length(forward) < EPSILON) {
        // The identity rotation, `w` first.
        return {1.f, 0.f, 0.f, 0.f};
    }
    forward = glm::normalize(forward);
    if (std::abs(glm::dot(forward, glm::normalize(up))) > 1.f - EPSILON) {
        up = {0.f, 0.f, 1.f};
    }
    // The left-handed variant points +z along the direction, the engine's forward axis.
    return glm::quatLookAtLH(forward, up);
}

glm::vec3 VectorMath::RotateTowards(glm::vec3 current, glm::vec3 target, float maxRadiansDelta,
                                    float maxMagnitudeDelta) {
    const float currentLength = glm::length(current);
    const float targetLength = glm::length(target);
    if (currentLength < EPSILON || targetLength < EPSILON) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const glm::vec3 from = current / currentLength;
    const glm::vec3 to = target / targetLength;
    // Rounding can push the dot product slightly past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(from, to), -1.f, 1.f);
    if (cosine > 1.f - EPSILON) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    // Opposite vectors have no cross product to serve as axis, so any perpendicular one is used
    // for the turn.
    const glm::vec3 axis = cosine < -1.f + EPSILON ? Perpendicular(from) : glm::normalize(glm::cross(from, to));
    // Stops at the target direction: vectors 1.57 radians apart turn by 0.5 for a limit of 0.5,
    // and by 1.57 for a limit of 2.
    const float angle = std::min(maxRadiansDelta, std::acos(cosine));
    const glm::vec3 turned = glm::angleAxis(angle, axis) * from;
    return turned * MoveLengthTowards(currentLength, targetLength, maxMagnitudeDelta);
}

float VectorMath::AngleBetween(glm::vec3 a, glm::vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    return lengths < EPSILON ? 0.f : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f));
}

glm::vec3 VectorMath::MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta) {
    const glm::vec3 gap = target - current;
    const float distance = glm::length(gap);
    // The second test keeps a zero gap from being divided by its length.
    return distance <= maxDistanceDelta || distance < EPSILON ? target : current + gap / distance * maxDistanceDelta;
}

} // namespace Bramblekit::Utilities
