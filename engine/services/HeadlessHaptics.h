// The haptics of headless runs and tests: plays nothing and records every haptic and vibration in
// order. It reports no haptics support unless a test says otherwise, so the plain-vibration path
// is the one taken and recorded.
#pragma once

#include <vector>

#include "engine/services/IHaptics.h"

namespace Engine {

class HeadlessHaptics final : public IHaptics {
public:
    struct Vibration {
        bool operator==(const Vibration&) const = default;

        int64_t milliseconds = 0;
        int32_t amplitude = 0;
    };

    bool SupportsHaptics() override { return _supportsHaptics; }
    void PlayHaptic(HapticType type) override { _haptics.push_back(type); }
    void Vibrate(int64_t milliseconds, int32_t amplitude) override { _vibrations.push_back({milliseconds, amplitude}); }

    /// Default false.
    void SetSupportsHaptics(bool supports) { _supportsHaptics = supports; }
    const std::vector<HapticType>& Haptics() const { return _haptics; }
    const std::vector<Vibration>& Vibrations() const { return _vibrations; }

private:
    bool _supportsHaptics = false;
    std::vector<HapticType> _haptics;
    std::vector<Vibration> _vibrations;
};

} // namespace Engine
