// The desktop's haptics: a connected game controller that can rumble is the device with haptics
// support, and each predefined haptic becomes a rumble of its own strength and length. Without
// one, the game takes the plain-vibration path, which a desktop cannot feel: each request is
// counted and logged instead.
#pragma once

#include <SDL.h>

#include "engine/services/IHaptics.h"

namespace Backends::SdlGl {

class SdlHaptics final : public Engine::IHaptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    /// Looks for a rumbling controller when none is open (or the open one was unplugged).
    bool SupportsHaptics() override;
    void PlayHaptic(Engine::HapticType type) override;
    void Vibrate(int64_t milliseconds, int32_t amplitude) override;

    /// Plain vibrations requested so far.
    int PlainVibrations() const { return _plainVibrations; }

private:
    void OpenRumblingController();

    bool _available = false;
    SDL_GameController* _controller = nullptr;
    int _plainVibrations = 0;
};

} // namespace Backends::SdlGl
