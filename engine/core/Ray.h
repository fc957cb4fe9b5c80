// A half-line in world space: an origin and a unit direction. Cameras make them from screen
// points and physics casts them against colliders.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct Ray {
    Ray() = default;
    /// `direction` is normalised; a zero direction is kept as it is and hits nothing.
    Ray(glm::vec3 rayOrigin, glm::vec3 rayDirection)
        : origin(rayOrigin), direction(glm::length(rayDirection) > 0.f ? glm::normalize(rayDirection) : rayDirection) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.f};              // default the world origin
    glm::vec3 direction{0.f, 0.f, 1.f}; // unit length; default world forward (+z)
};

} // namespace Engine
