/*
 * Advances a playback clock on each update while the playing flag is set; starting and stopping
 * both rewind it to zero.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Engine {

void ParticleSystem::Play() {
    _playing = true;
    _time = 0.f;
}

void ParticleSystem::Stop() {
    _playing = false;
    _time = 0.f;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

// A disabled effect stops, as it would when its object is hidden.
void ParticleSystem::OnDisable() {
    Stop();
}

void ParticleSystem::OnUpdate() {
    if (!_playing) {
        return;
    }
    _time += useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (_time < duration) {
        return;
    }
    // A zero duration would make fmod return NaN, so it stops even when looping. Otherwise the
    // overshoot is kept: 1.05 of 1 becomes 0.05.
    if (loop && duration > 0.f) {
        _time = std::fmod(_time, duration);
    } else {
        Stop();
    }
}

} // namespace Engine
