#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

// A flat face of the unit cube: its outward normal and the two axes across it, chosen so that
// cross(u, v) = -normal. Seen from outside, u runs right and v up.
struct CubeFace {
    glm::vec3 normal;
    glm::vec3 u;
    glm::vec3 v;
};

// In the order of the cube's sides: left, right, top, bottom, front, back.
constexpr std::array<CubeFace, 6> CUBE_FACES = {{
    {{-1.f, 0.f, 0.f}, {0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}},
    {{1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}},
    {{0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}},
    {{0.f, -1.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, -1.f}},
    {{0.f, 0.f, -1.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}},
    {{0.f, 0.f, 1.f}, {-1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}},
}};

constexpr float HALF = 0.5f;

// A grid over one face at the given coordinates (each in -0.5..0.5 along u and v); `place` maps
// a point of the flat face to its vertex position and normal.
template <class Place>
void AddFaceGrid(MeshData& data, const CubeFace& face, float offset, const std::vector<float>& coords, Place place) {
    const uint32_t first = static_cast<uint32_t>(data.vertices.size());
    const size_t n = coords.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            const glm::vec3 flat = face.normal * offset + face.u * coords[i] + face.v * coords[j];
            const auto [position, normal] = place(flat, face.normal);
            data.Add(position, normal, {coords[i] + HALF, coords[j] + HALF});
        }
    }
    auto at = [&](size_t i, size_t j) { return first + static_cast<uint32_t>(i * n + j); };
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = 0; j + 1 < n; ++j) {
            data.Quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
        }
    }
}

std::pair<glm::vec3, glm::vec3> FlatPlace(glm::vec3 flat, glm::vec3 normal) {
    return {flat, normal};
}

// One point of a surface of revolution about y: distance from the axis, height, and the normal
// in the (radial, y) plane.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

// Revolves `profile` (bottom to top) about the y axis in `segments` steps.
void AddLathe(MeshData& data, const std::vector<ProfilePoint>& profile, int segments) {
    const uint32_t first = static_cast<uint32_t>(data.vertices.size());
    const uint32_t columns = static_cast<uint32_t>(segments) + 1; // the seam is doubled for the face coordinate
    for (size_t k = 0; k < profile.size(); ++k) {
        const ProfilePoint& p = profile[k];
        const float v = float(k) / float(profile.size() - 1);
        for (uint32_t i = 0; i < columns; ++i) {
            const float angle = glm::two_pi<float>() * float(i) / float(segments);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            data.Add({p.radius * c, p.y, p.radius * s},
                     glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s)),
                     {float(i) / float(segments), v});
        }
    }
    constexpr float POLE = 1e-6f;
    for (uint32_t k = 0; k + 1 < profile.size(); ++k) {
        for (uint32_t i = 0; i < uint32_t(segments); ++i) {
            const uint32_t a = first + k * columns + i;
            const uint32_t b = a + columns;
            const uint32_t c = b + 1;
            const uint32_t d = a + 1;
            // At a pole one edge of the quad shrinks to a point; only one triangle is left.
            if (profile[k + 1].radius > POLE) {
                data.Triangle(a, b, c);
            }
            if (profile[k].radius > POLE) {
                data.Triangle(a, c, d);
            }
        }
    }
}

// A disc of `radius` at height `y` facing up (+y) or down.
void AddCap(MeshData& data, float radius, float y, bool up, int segments) {
    const glm::vec3 normal(0.f, up ? 1.f : -1.f, 0.f);
    const uint32_t centre = data.Add({0.f, y, 0.f}, normal, {HALF, HALF});
    const uint32_t first = static_cast<uint32_t>(data.vertices.size());
    for (int i = 0; i < segments; ++i) {
        const float angle = glm::two_pi<float>() * float(i) / float(segments);
        const glm::vec2 unit(std::cos(angle), std::sin(angle));
        data.Add({radius * unit.x, y, radius * unit.y}, normal, unit * HALF + HALF);
    }
    for (uint32_t i = 0; i < uint32_t(segments); ++i) {
        const uint32_t here = first + i;
        const uint32_t next = first + (i + 1) % uint32_t(segments);
        if (up) {
            data.Triangle(centre, next, here);
        } else {
            data.Triangle(centre, here, next);
        }
    }
}

// Profile points of a half circle of `radius` about height `centreY`, from angle `from` to `to`
// (0 = straight down, pi = straight up).
void AppendArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to, int steps) {
    for (int k = 0; k <= steps; ++k) {
        const float theta = from + (to - from) * float(k) / float(steps);
        profile.push_back(
            {radius * std::sin(theta), centreY - radius * std::cos(theta), {std::sin(theta), -std::cos(theta)}});
    }
}

} // namespace

MeshData MeshBuilder::Build(const Mesh& mesh) {
    switch (mesh.shape) {
    case MeshShape::Cube:
        return Cube();
    case MeshShape::RoundedCube:
        return RoundedCube(mesh.roundness);
    case MeshShape::Sphere:
        return Sphere(mesh.segments);
    case MeshShape::Quad:
        return Quad();
    case MeshShape::Star:
        return Star(mesh.points, mesh.innerRadius);
    case MeshShape::Capsule:
        return Capsule(mesh.segments);
    case MeshShape::Cylinder:
        return Cylinder(mesh.segments);
    }
    return Cube();
}

MeshData MeshBuilder::Cube() {
    MeshData data;
    for (const CubeFace& face : CUBE_FACES) {
        AddFaceGrid(data, face, HALF, {-HALF, HALF}, FlatPlace);
    }
    return data;
}

MeshData MeshBuilder::RoundedCube(float roundness) {
    // Beyond this the flat middle of a face disappears and the grid would fold.
    constexpr float MAX_ROUNDNESS = 0.45f;
    const float radius = std::clamp(roundness, 0.f, MAX_ROUNDNESS);
    if (radius <= 0.f) {
        return Cube();
    }
    std::vector<float> coords;
    for (int k = 0; k <= BEVEL_STEPS; ++k) {
        coords.push_back(-HALF + radius * float(k) / float(BEVEL_STEPS));
    }
    for (int k = 0; k <= BEVEL_STEPS; ++k) {
        coords.push_back(HALF - radius + radius * float(k) / float(BEVEL_STEPS));
    }
    // Each point of the sharp cube is pulled onto a sphere of `radius` around the nearest point
    // of the inner box, which rounds edges and corners alike.
    const float inner = HALF - radius;
    auto place = [radius, inner](glm::vec3 flat, glm::vec3) {
        const glm::vec3 core = glm::clamp(flat, glm::vec3(-inner), glm::vec3(inner));
        const glm::vec3 normal = glm::normalize(flat - core);
        return std::pair{core + normal * radius, normal};
    };
    MeshData data;
    for (const CubeFace& face : CUBE_FACES) {
        AddFaceGrid(data, face, HALF, coords, place);
    }
    return data;
}

MeshData MeshBuilder::Sphere(int segments) {
    segments = std::max(segments, MIN_SEGMENTS);
    std::vector<ProfilePoint> profile;
    AppendArc(profile, HALF, 0.f, 0.f, glm::pi<float>(), std::max(2, segments / 2));
    MeshData data;
    AddLathe(data, profile, segments);
    return data;
}

MeshData MeshBuilder::Quad() {
    MeshData data;
    AddFaceGrid(data, CUBE_FACES[4], 0.f, {-HALF, HALF}, FlatPlace);
    return data;
}

MeshData MeshBuilder::Star(int points, float innerRadius) {
    points = std::max(points, MIN_SEGMENTS);
    const float inner = std::clamp(innerRadius, 0.05f, 1.f) * HALF;
    const float depth = HALF * 0.25f; // a quarter of the star's unit width, split about z = 0
    std::vector<glm::vec2> outline;
    for (int k = 0; k < 2 * points; ++k) {
        const float angle = glm::half_pi<float>() + glm::pi<float>() * float(k) / float(points);
        const float radius = k % 2 == 0 ? HALF : inner;
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    MeshData data;
    const uint32_t count = static_cast<uint32_t>(outline.size());
    for (const float z : {-depth, depth}) {
        const glm::vec3 normal(0.f, 0.f, z < 0.f ? -1.f : 1.f);
        const uint32_t centre = data.Add({0.f, 0.f, z}, normal, {HALF, HALF});
        const uint32_t first = static_cast<uint32_t>(data.vertices.size());
        for (const glm::vec2 p : outline) {
            data.Add({p, z}, normal, p + HALF);
        }
        for (uint32_t k = 0; k < count; ++k) {
            const uint32_t here = first + k;
            const uint32_t next = first + (k + 1) % count;
            if (z < 0.f) {
                data.Triangle(centre, next, here);
            } else {
                data.Triangle(centre, here, next);
            }
        }
    }
    for (uint32_t k = 0; k < count; ++k) {
        const glm::vec2 a = outline[k];
        const glm::vec2 b = outline[(k + 1) % count];
        const glm::vec2 edge = b - a;
        const glm::vec3 normal = glm::normalize(glm::vec3(edge.y, -edge.x, 0.f));
        const uint32_t frontA = data.Add({a, -depth}, normal, {0.f, 0.f});
        const uint32_t frontB = data.Add({b, -depth}, normal, {1.f, 0.f});
        const uint32_t backB = data.Add({b, depth}, normal, {1.f, 1.f});
        const uint32_t backA = data.Add({a, depth}, normal, {0.f, 1.f});
        data.Quad(frontA, frontB, backB, backA);
    }
    return data;
}

MeshData MeshBuilder::Capsule(int segments) {
    segments = std::max(segments, MIN_SEGMENTS);
    const float radius = HALF * HALF;  // half-unit diameter
    const float reach = HALF - radius; // centres of the two end caps
    const int steps = std::max(2, segments / 4);
    std::vector<ProfilePoint> profile;
    AppendArc(profile, radius, -reach, 0.f, glm::half_pi<float>(), steps);
    AppendArc(profile, radius, reach, glm::half_pi<float>(), glm::pi<float>(), steps);
    MeshData data;
    AddLathe(data, profile, segments);
    return data;
}

MeshData MeshBuilder::Cylinder(int segments) {
    segments = std::max(segments, MIN_SEGMENTS);
    MeshData data;
    AddLathe(data, {{HALF, -HALF, {1.f, 0.f}}, {HALF, HALF, {1.f, 0.f}}}, segments);
    AddCap(data, HALF, HALF, true, segments);
    AddCap(data, HALF, -HALF, false, segments);
    return data;
}

} // namespace Engine
