// Exact geometric tests on world-space collider shapes: where a ray first enters a shape, and
// whether two shapes overlap. Touching surfaces do not count as overlapping, and a ray that
// starts inside a shape does not hit it.
#pragma once

#include <optional>

#include "engine/core/Ray.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

struct ShapeHit {
    float distance = 0.f;  // along the ray from its origin; default 0
    glm::vec3 normal{0.f}; // outward unit normal of the surface at the hit; default zero
};

class ShapeQueries {
public:
    /// The first entry of `ray` into `shape` within `maxDistance`.
    static std::optional<ShapeHit> Raycast(const ColliderShape& shape, const Ray& ray, float maxDistance);
    static bool Overlap(const ColliderShape& a, const ColliderShape& b);

private:
    static std::optional<ShapeHit> RaycastBox(const OrientedBox& box, const Ray& ray, float maxDistance);
    static std::optional<ShapeHit> RaycastSphere(const Sphere& sphere, const Ray& ray, float maxDistance);
    static bool Overlap(const OrientedBox& a, const OrientedBox& b);
    static bool Overlap(const OrientedBox& box, const Sphere& sphere);
    static bool Overlap(const Sphere& sphere, const OrientedBox& box) { return Overlap(box, sphere); }
    static bool Overlap(const Sphere& a, const Sphere& b);
};

} // namespace Engine
