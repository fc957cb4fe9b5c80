// What a physics raycast hit: the collider, the point, the surface normal and the distance.
// The collider pointer is for use at once; keep a Ref to hold on to it.
#pragma once

#include <glm/vec3.hpp>

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr; // never null in a returned hit; default null
    glm::vec3 point{0.f};         // world space; default origin
    glm::vec3 normal{0.f};        // outward unit surface normal; default zero
    float distance = 0.f;         // from the ray's origin; default 0
};

} // namespace Engine
