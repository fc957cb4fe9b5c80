// The world-space shapes colliders reduce to before any test: an oriented box or a sphere. The
// geometric queries (ShapeQueries) work on these, never on components.
#pragma once

#include <variant>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct OrientedBox {
    glm::vec3 center{0.f};                  // default the world origin
    glm::quat rotation{1.f, 0.f, 0.f, 0.f}; // the box's axes; default world-aligned
    glm::vec3 halfExtents{0.5f};            // half the size along each box axis; default a unit box
};

struct Sphere {
    glm::vec3 center{0.f}; // default the world origin
    float radius = 0.5f;   // default 0.5 (unit diameter)
};

using ColliderShape = std::variant<OrientedBox, Sphere>;

} // namespace Engine
