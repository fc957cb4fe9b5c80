// How one feedback kind vibrates: a predefined haptic where the device supports haptics, else a
// plain vibration, custom or the short default one.
#pragma once

#include <cstdint>

#include "engine/services/IHaptics.h"

namespace Quillmoor::Configs {

struct VibrationParameters {
    /// Played on devices with haptics support. Default Selection.
    Engine::HapticType HapticType = Engine::HapticType::Selection;
    /// Without haptics support: vibrate for Duration at Strength rather than the short default.
    /// Default false.
    bool UseCustom = false;
    /// Milliseconds of the custom vibration. Default 0.
    int32_t Duration = 0;
    /// Amplitude of the custom vibration. Default 0.
    int32_t Strength = 0;
};

} // namespace Quillmoor::Configs
