// Where the particles of a playing effect are at its current time. A one-off effect emits all
// its particles at once (a burst, as for a collected star); a looping one spreads them evenly
// over each cycle. Particles fly out along directions spread evenly over a sphere, slow down,
// shrink and fade over their lifetime. Computed afresh every frame from the effect's time, so
// nothing is kept between frames.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

class ParticleLayout {
public:
    /// Appends the living particles of `system`, emitted from `origin`, to `out`.
    static void Compute(const ParticleSystem& system, glm::vec3 origin, std::vector<Particle>& out);

    /// Seconds since particle `index` was emitted, or a negative value when it is not alive.
    static float Age(const ParticleSystem& system, int index);
    /// The flight direction of particle `index` of `count`, a unit vector.
    static glm::vec3 Direction(int index, int count);

    /// Fraction of its start size a particle keeps at the end of its life.
    static constexpr float END_SIZE = 0.3f;
};

} // namespace Engine
