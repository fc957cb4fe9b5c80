// Triangle geometry on the CPU, ready for upload: vertices with position, normal and a face
// coordinate (0..1 across each flat face, used by surface patterns), and an index list. Triangles
// are wound so that the cross product of (b - a) and (c - a) points out of the surface.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Vertex.h"

namespace Engine {

struct MeshData {
    /// Appends a vertex and returns its index.
    uint32_t Add(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
        vertices.push_back({position, normal, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// Two triangles a-b-c and a-c-d of a quad whose corners go round in that order.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace Engine
