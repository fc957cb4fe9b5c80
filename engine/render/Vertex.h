// One corner of built geometry: where it is, which way the surface faces there, and its face
// coordinate (0..1 across each flat face), the layout the GPU mesh uploads as it is.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct Vertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    glm::vec2 uv{0.f};
};

} // namespace Engine
