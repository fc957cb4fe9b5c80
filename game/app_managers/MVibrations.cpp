/*
 * Turns a vibration kind into device feedback: the setting gates the request, the configuration
 * supplies its parameters, and the device's haptics support decides between a predefined haptic
 * and a plain vibration. VibrationsEnabled stays false until MData has been resolved, so earlier
 * requests are dropped without a log line.
 */
#include "game/app_managers/MVibrations.h"

#include "engine/core/Time.h"
#include "engine/services/Haptics.h"

#include "framework/core/managers/Managers.h"

#include "game/app_managers/MData.h"

namespace Quillmoor::AppManagers {

using Configs::VIBRATIONS_TYPES_NAMES;

Engine::AsyncTask<> MVibrations::ManagerInitialization() {
    if (!_vibrationsConfig) {
        LogError("VibrationsConfig is not stated");
        LogError("Couldn't initialize due to errors");
        AbortRegistration();
        co_return;
    }
    MData* data = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<MData>();
    if (data == nullptr) {
        co_return;
    }
    data->VibrationEnabled.Subscribe([this](bool enabled) { VibrationsEnabled.SetValue(enabled); })
        .AddTo(LifetimeDisposables);
}

void MVibrations::PlayVibrationImplementation(Configs::VibrationsTypes vibrationType) {
    if (!VibrationsEnabled.Value() || !_vibrationsConfig) {
        return;
    }
    const auto& vibrations = _vibrationsConfig->Vibrations;
    const auto found = vibrations.find(vibrationType);
    if (found == vibrations.end()) {
        LogError(VIBRATIONS_TYPES_NAMES.Name(vibrationType) + " vibration is missing");
        return;
    }
    Engine::IHaptics& haptics = Engine::Haptics::Current();
    if (haptics.SupportsHaptics()) {
        haptics.PlayHaptic(found->second.HapticType);
    } else {
        PlayPlainVibration(found->second);
    }
    if (_enableLog) {
        Log("Played " + VIBRATIONS_TYPES_NAMES.Name(vibrationType) + " vibration");
    }
}

// Custom vibrations skip the rate limit but still move the time stamp, so they can hold back a
// default one that follows. With the last request at 2.000, a default one at 2.010 is dropped
// (0.010 is not above 0.011) and the stamp becomes 2.010; one at 2.020 is dropped too, and one at
// 2.032 plays.
void MVibrations::PlayPlainVibration(const Configs::VibrationParameters& parameters) {
    const double now = Engine::Time::ScaledTime();
    if (parameters.UseCustom) {
        Engine::Haptics::Current().Vibrate(parameters.Duration, parameters.Strength);
    } else if (now - _lastVibrationStartTime > DEFAULT_MIN_INTERVAL) {
        Engine::Haptics::Current().Vibrate(DEFAULT_DURATION, DEFAULT_STRENGTH);
    }
    // A request inside the interval still moves the time stamp, as a played one does.
    _lastVibrationStartTime = now;
}

} // namespace Quillmoor::AppManagers
