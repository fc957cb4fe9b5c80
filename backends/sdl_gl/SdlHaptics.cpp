#include "backends/sdl_gl/SdlHaptics.h"

#include <cstdint>
#include <string>

#include "engine/core/Logger.h"

namespace Backends::SdlGl {

namespace {

struct Rumble {
    uint16_t low;  // the heavy motor, 0..0xFFFF
    uint16_t high; // the light motor
    uint32_t milliseconds;
};

// Short and light for a selection, a double-motor pulse for success, a heavy slow one for a
// failure; impacts grow in strength.
Rumble RumbleOf(Engine::HapticType type) {
    switch (type) {
    case Engine::HapticType::Selection:
        return {0x1800, 0x3000, 20};
    case Engine::HapticType::Success:
        return {0x5000, 0xA000, 90};
    case Engine::HapticType::Warning:
        return {0x8000, 0x5000, 140};
    case Engine::HapticType::Failure:
        return {0xC000, 0x3000, 220};
    case Engine::HapticType::LightImpact:
        return {0x2800, 0x2800, 30};
    case Engine::HapticType::MediumImpact:
        return {0x6000, 0x6000, 45};
    case Engine::HapticType::HeavyImpact:
        return {0xB000, 0xB000, 70};
    case Engine::HapticType::None:
        break;
    }
    return {0, 0, 0};
}

} // namespace

void SdlHaptics::PlayHaptic(Engine::HapticType type) {
    const Rumble rumble = RumbleOf(type);
    SDL_GameController* controller = _controllers.Rumbling();
    if (controller != nullptr && rumble.milliseconds > 0) {
        SDL_GameControllerRumble(controller, rumble.low, rumble.high, rumble.milliseconds);
    }
}

void SdlHaptics::Vibrate(int64_t milliseconds, int32_t amplitude) {
    ++_plainVibrations;
    Engine::Logger::Info("[Haptics]: vibration of " + std::to_string(milliseconds) + " ms at " +
                         std::to_string(amplitude) + " (no device to play it)");
}

} // namespace Backends::SdlGl
