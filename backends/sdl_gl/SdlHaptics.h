// The desktop's haptics: an open game controller (of the shared SdlControllers) that can rumble
// is the device with haptics support, and each predefined haptic becomes a rumble of its own strength and length.
// Without one, the game takes the plain-vibration path, which a desktop cannot feel: each request is counted and logged
// instead.
#pragma once

#include "engine/services/IHaptics.h"

#include "backends/sdl_gl/SdlControllers.h"

namespace Backends::SdlGl {

class SdlHaptics final : public Engine::IHaptics {
public:
    explicit SdlHaptics(SdlControllers& controllers) : _controllers(controllers) {}
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    /// Whether an open controller can rumble now.
    bool SupportsHaptics() override { return _controllers.Rumbling() != nullptr; }
    void PlayHaptic(Engine::HapticType type) override;
    void Vibrate(int64_t milliseconds, int32_t amplitude) override;

    /// Plain vibrations requested so far.
    int PlainVibrations() const { return _plainVibrations; }

private:
    SdlControllers& _controllers;
    int _plainVibrations = 0;
};

} // namespace Backends::SdlGl
