/*
 * Spawns and moves short-lived particles: Play appends them with randomised values to a shared
 * list, and OnUpdate advances that list and drops the expired ones, so overlapping bursts coexist
 * until each particle ages out.
 */
#include "engine/ui/UiParticlePlayer.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

namespace Engine {

void UiParticlePlayer::Play(int count) {
    const RectTransform* rect = GetSceneObject().GetRectTransform();
    // Without a rectangle the size is zero, so every particle starts at the origin.
    const glm::vec2 size = rect ? rect->GetSize() : glm::vec2(0.f);
    const size_t colors = _settings.colors.size();
    for (int i = 0; i < count; ++i) {
        // With the defaults, direction 90 and spread 60, angles fall between 30 and 150 degrees.
        const float angle = glm::radians(_settings.direction + Random::Range(-_settings.spread, _settings.spread));
        const float speed = Random::Range(_settings.minSpeed, _settings.maxSpeed);
        Particle particle;
        particle.position = {Random::Value() * size.x, Random::Value() * size.y};
        particle.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        particle.color = colors ? _settings.colors[size_t(Random::Range(0, int(colors)))] : Color::White();
        particle.size = _settings.size * Random::Range(0.7f, 1.3f);
        particle.lifetime = _settings.lifetime * Random::Range(0.8f, 1.2f);
        _particles.push_back(particle);
    }
}

void UiParticlePlayer::OnUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    for (Particle& particle : _particles) {
        // Velocity changes before position, so each step already moves with this frame's gravity.
        particle.velocity.y -= _settings.gravity * dt;
        particle.position += particle.velocity * dt;
        particle.age += dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

} // namespace Engine
