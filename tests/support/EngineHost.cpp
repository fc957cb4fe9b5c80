#include "tests/support/EngineHost.h"

#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"

namespace Testing {

EngineHost::EngineHost(float frameTime, uint32_t seed) : _frameTime(frameTime) {
    Engine::Logger::SetEnabled(true);
    Engine::Random::SetSeed(seed);
    _runtime = std::make_unique<Engine::Runtime>(_clock);
}

EngineHost::~EngineHost() {
    _runtime.reset();
    Engine::Logger::SetEnabled(true);
}

void EngineHost::Step(int frames, float frameTime) {
    const float dt = frameTime < 0.f ? _frameTime : frameTime;
    for (int i = 0; i < frames; ++i) {
        _clock.Advance(dt);
        _runtime->Step(dt);
    }
}

bool EngineHost::RunUntil(const std::function<bool()>& done, int maxFrames, float frameTime) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Step(1, frameTime);
    }
    return done();
}

void EngineHost::Tap(glm::vec2 screenPoint, int pointerId) {
    Engine::EventSystem::Current().PointerDown(pointerId, screenPoint);
    Step();
    Engine::EventSystem::Current().PointerUp(pointerId, screenPoint);
    Step();
}

void EngineHost::Drag(glm::vec2 from, glm::vec2 to, int steps, int pointerId) {
    Engine::EventSystem& events = Engine::EventSystem::Current();
    events.PointerDown(pointerId, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        events.PointerMove(pointerId, from + (to - from) * (float(i) / float(steps)));
        Step();
    }
    events.PointerUp(pointerId, to);
    Step();
}

} // namespace Testing
