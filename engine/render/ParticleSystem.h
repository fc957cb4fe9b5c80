// A particle effect as data: colour, how many particles, how long each lives and how long the
// effect plays. Play() starts it; the frame's time moves it on. The headless build tracks only
// the playback; the backend draws the particles from these fields and GetTime().
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace Engine {

class ParticleSystem final : public Component {
public:
    /// Starts (or restarts) the effect from its beginning.
    void Play();
    /// Ends the effect at once.
    void Stop();
    /// From Play() until `duration` has passed (until Stop() when looping).
    bool IsPlaying() const { return _playing; }
    /// Seconds since Play(), or since the start of the current cycle when looping.
    float GetTime() const { return _time; }

    Color color = Color::White(); // default white
    int count = 20;               // particles emitted per play (per cycle when looping); default 20
    float lifetime = 0.5f;        // seconds each particle lives; default 0.5
    float duration = 1.f;         // seconds the effect plays; default 1
    bool loop = false;            // start over at the end instead of stopping; default false
    float startSize = 0.1f;       // world units; default 0.1
    float startSpeed = 2.f;       // world units per second; default 2
    bool playOnEnable = false;    // Play() whenever the component is enabled; default false
    bool useUnscaledTime = false; // ignore the time scale; default false

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool _playing = false;
    float _time = 0.f;
};

} // namespace Engine
