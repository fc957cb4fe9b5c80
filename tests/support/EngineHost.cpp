/*
 * Wraps the engine's host for tests and turns a negative frame time into an empty optional, which
 * selects the host's own.
 */
#include "tests/support/EngineHost.h"

#include "engine/core/Logger.h"
#include "engine/core/Random.h"

namespace Testing {

EngineHost::EngineHost(std::optional<float> frameTime, uint32_t seed) : _host(frameTime) {
    Engine::Logger::SetEnabled(true);
    // Seeded after the host exists, because creating it resets the engine's statics.
    Engine::Random::SetSeed(seed);
}

EngineHost::~EngineHost() {
    _host.Quit();
    // A test that switched the logger off does not leave it off for the next one.
    Engine::Logger::SetEnabled(true);
}

std::optional<float> EngineHost::Delta(float frameTime) {
    // Zero counts as a given time, so a frame of 0 seconds can be asked for.
    return frameTime < 0.f ? std::nullopt : std::optional<float>(frameTime);
}

void EngineHost::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) {
        Delta(frameTime) ? _host.Step(frameTime) : _host.Step();
    }
}

bool EngineHost::RunUntil(const std::function<bool()>& done, int maxFrames, float frameTime) {
    return _host.RunUntil(done, maxFrames, Delta(frameTime));
}

} // namespace Testing
