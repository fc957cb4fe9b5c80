#include "engine/render/ParticleLayout.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Engine {

float ParticleLayout::Age(const ParticleSystem& system, int index) {
    const float time = system.GetTime();
    if (system.lifetime <= 0.f) {
        return -1.f;
    }
    if (!system.loop || system.duration <= 0.f) {
        return time < system.lifetime ? time : -1.f;
    }
    const float emitted = system.duration * float(index) / float(system.count);
    float age = time - emitted;
    // Not yet emitted in this cycle: the one from the previous cycle may still be flying.
    if (age < 0.f) {
        age += system.duration;
    }
    return age < system.lifetime ? age : -1.f;
}

glm::vec3 ParticleLayout::Direction(int index, int count) {
    // A Fibonacci spiral spreads any number of points evenly over the sphere.
    const float y = 1.f - 2.f * (float(index) + 0.5f) / float(count);
    const float ring = std::sqrt(std::max(0.f, 1.f - y * y));
    const float angle = glm::pi<float>() * (3.f - std::sqrt(5.f)) * float(index);
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

void ParticleLayout::Compute(const ParticleSystem& system, glm::vec3 origin, std::vector<Particle>& out) {
    if (!system.IsPlaying() || system.count <= 0) {
        return;
    }
    for (int i = 0; i < system.count; ++i) {
        const float age = Age(system, i);
        if (age < 0.f) {
            continue;
        }
        const float life = age / system.lifetime;
        // Slows down evenly, so the distance covered is speed * age * (1 - life / 2).
        const float distance = system.startSpeed * age * (1.f - 0.5f * life);
        Particle particle;
        particle.position = origin + Direction(i, system.count) * distance;
        particle.size = system.startSize * (1.f - (1.f - END_SIZE) * life);
        particle.color = system.color.WithAlpha(system.color.a * (1.f - life));
        out.push_back(particle);
    }
}

} // namespace Engine
