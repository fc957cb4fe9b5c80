// A burst of coloured particles in screen space (the win confetti): Play spawns particles at
// random points of the player's rectangle, each flying off at a random speed and angle, pulled
// down by gravity, spinning out its lifetime on unscaled time. Positions and sizes are in
// reference units relative to the rectangle's lower-left corner. Not a raycast target.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class UiParticlePlayer : public Graphic {
public:
    struct Particle {
        glm::vec2 position{0.f};
        glm::vec2 velocity{0.f};
        Color color;
        float size = 0.f;
        float age = 0.f;
        float lifetime = 0.f;
    };

    struct Settings {
        float minSpeed = 600.f;                    // reference units per second; default 600
        float maxSpeed = 1400.f;                   // default 1400
        float direction = 90.f;                    // degrees, 0 right, 90 up; default up
        float spread = 60.f;                       // degrees either side of `direction`; default 60
        float gravity = 1800.f;                    // reference units per second squared, downwards; default 1800
        float lifetime = 2.f;                      // seconds; default 2
        float size = 24.f;                         // reference units; default 24
        std::vector<Color> colors{Color::White()}; // each particle picks one; default white
    };

    UiParticlePlayer() { SetRaycastTarget(false); }

    Settings& GetSettings() { return _settings; }
    /// Spawns `count` particles (on top of those still flying).
    void Play(int count);
    void Stop() { _particles.clear(); }
    bool IsPlaying() const { return !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

protected:
    void OnUpdate() override;

private:
    Settings _settings;
    std::vector<Particle> _particles;
};

} // namespace Engine
