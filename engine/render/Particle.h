// One living particle of an effect at the current frame, in world units: the centre of its
// billboard, its width and its colour with the fade already in the alpha.
#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace Engine {

struct Particle {
    glm::vec3 position{0.f};
    float size = 0.f;
    Color color;
};

} // namespace Engine
