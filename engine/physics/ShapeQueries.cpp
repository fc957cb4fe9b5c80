#include "engine/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace Engine {

namespace {

// Direction components smaller than this count as parallel to a slab.
constexpr float PARALLEL_EPSILON = 1e-8f;
// Added to the cross-axis terms of the box test so that near-parallel edges, whose cross product
// is almost zero, never report a separation that is not there.
constexpr float CROSS_AXIS_EPSILON = 1e-6f;

glm::vec3 Axis(const glm::quat& rotation, int index) {
    glm::vec3 unit(0.f);
    unit[index] = 1.f;
    return rotation * unit;
}

} // namespace

std::optional<ShapeHit> ShapeQueries::Raycast(const ColliderShape& shape, const Ray& ray, float maxDistance) {
    return std::visit(
        [&ray, maxDistance](const auto& concrete) -> std::optional<ShapeHit> {
            if constexpr (std::is_same_v<std::decay_t<decltype(concrete)>, OrientedBox>) {
                return RaycastBox(concrete, ray, maxDistance);
            } else {
                return RaycastSphere(concrete, ray, maxDistance);
            }
        },
        shape);
}

bool ShapeQueries::Overlap(const ColliderShape& a, const ColliderShape& b) {
    return std::visit([](const auto& first, const auto& second) { return Overlap(first, second); }, a, b);
}

// Slab test in the box's own frame: the ray enters the box where it has entered all three slabs.
std::optional<ShapeHit> ShapeQueries::RaycastBox(const OrientedBox& box, const Ray& ray, float maxDistance) {
    const glm::quat toBox = glm::conjugate(box.rotation);
    const glm::vec3 origin = toBox * (ray.origin - box.center);
    const glm::vec3 direction = toBox * ray.direction;
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySide = 0.f;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.halfExtents[axis];
        if (std::abs(direction[axis]) < PARALLEL_EPSILON) {
            if (std::abs(origin[axis]) > half) {
                return std::nullopt;
            }
            continue;
        }
        float tEnter = (-half - origin[axis]) / direction[axis];
        float tExit = (half - origin[axis]) / direction[axis];
        float side = -1.f; // moving along +axis, the ray enters through the -axis face
        if (tEnter > tExit) {
            std::swap(tEnter, tExit);
            side = 1.f;
        }
        if (tEnter > tNear) {
            tNear = tEnter;
            entryAxis = axis;
            entrySide = side;
        }
        tFar = std::min(tFar, tExit);
        if (tNear > tFar) {
            return std::nullopt;
        }
    }
    // No entry axis or a negative entry: the origin is inside (or the box is behind).
    if (entryAxis < 0 || tNear < 0.f || tNear > maxDistance) {
        return std::nullopt;
    }
    return ShapeHit{tNear, Axis(box.rotation, entryAxis) * entrySide};
}

std::optional<ShapeHit> ShapeQueries::RaycastSphere(const Sphere& sphere, const Ray& ray, float maxDistance) {
    const glm::vec3 toOrigin = ray.origin - sphere.center;
    const float along = glm::dot(toOrigin, ray.direction);
    const float outside = glm::dot(toOrigin, toOrigin) - sphere.radius * sphere.radius;
    if (outside <= 0.f || along > 0.f) {
        return std::nullopt; // starts inside, or points away from the sphere
    }
    const float discriminant = along * along - outside;
    if (discriminant < 0.f) {
        return std::nullopt;
    }
    const float distance = -along - std::sqrt(discriminant);
    if (distance > maxDistance) {
        return std::nullopt;
    }
    return ShapeHit{distance, glm::normalize(ray.GetPoint(distance) - sphere.center)};
}

bool ShapeQueries::Overlap(const Sphere& a, const Sphere& b) {
    const glm::vec3 between = b.center - a.center;
    const float reach = a.radius + b.radius;
    return glm::dot(between, between) < reach * reach;
}

bool ShapeQueries::Overlap(const OrientedBox& box, const Sphere& sphere) {
    const glm::vec3 local = glm::conjugate(box.rotation) * (sphere.center - box.center);
    const glm::vec3 closest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    const glm::vec3 gap = local - closest;
    return glm::dot(gap, gap) < sphere.radius * sphere.radius;
}

// Separating-axis test over the 15 candidate axes: the three face normals of each box and the
// nine cross products of their edges. Everything is expressed in the frame of box `a`.
bool ShapeQueries::Overlap(const OrientedBox& a, const OrientedBox& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(Axis(a.rotation, i), Axis(b.rotation, j));
            absR[i][j] = std::abs(r[i][j]);
        }
    }
    const glm::vec3 between = b.center - a.center;
    const glm::vec3 t(glm::dot(between, Axis(a.rotation, 0)), glm::dot(between, Axis(a.rotation, 1)),
                      glm::dot(between, Axis(a.rotation, 2)));
    const glm::vec3& ha = a.halfExtents;
    const glm::vec3& hb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::abs(t[i]) >= ha[i] + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        const float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(distance) >= ra + hb[j]) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ha[i1] * (absR[i2][j] + CROSS_AXIS_EPSILON) + ha[i2] * (absR[i1][j] + CROSS_AXIS_EPSILON);
            const float rb = hb[j1] * (absR[i][j2] + CROSS_AXIS_EPSILON) + hb[j2] * (absR[i][j1] + CROSS_AXIS_EPSILON);
            const float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(distance) >= ra + rb) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Engine
