// The haptics platform the game plays feedback through: devices with haptics support play one of
// a few predefined haptics; other devices can only vibrate for a time at a strength. Headless runs
// record the calls; the desktop rumbles a connected game controller.
#pragma once

#include <cstdint>

namespace Engine {

/// The predefined haptics, numbered as the platform numbers them.
enum class HapticType : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// Whether a device that plays predefined haptics is present now.
    virtual bool SupportsHaptics() = 0;
    virtual void PlayHaptic(HapticType type) = 0;
    /// A plain vibration of `milliseconds` at `amplitude` (the platform's 1..255 scale).
    virtual void Vibrate(int64_t milliseconds, int32_t amplitude) = 0;
};

} // namespace Engine
