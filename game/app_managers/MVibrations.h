// Plays haptic feedback by kind while the player allows it: the configured predefined haptic on a
// device with haptics support, otherwise a plain vibration, the short default one limited in
// rate. Follows the stored vibration setting for its whole lifetime.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ObservableValue.h"

#include "framework/core/managers/Manager.h"

#include "game/configs/VibrationsConfig.h"

namespace Quillmoor::AppManagers {

class MVibrations : public Bramblekit::Core::ManagersCore::Manager<MVibrations> {
public:
    /// The default plain vibration: milliseconds and amplitude.
    static constexpr int64_t DEFAULT_DURATION = 10;
    static constexpr int32_t DEFAULT_STRENGTH = 10;
    /// Scaled seconds that must have passed (strictly) since the last plain vibration before
    /// the default one plays again.
    static constexpr float DEFAULT_MIN_INTERVAL = 0.011f;

    /// `enableLog`: log every vibration played.
    explicit MVibrations(const Configs::VibrationsConfig* config, bool enableLog = false)
        : _vibrationsConfig(config), _enableLog(enableLog) {}

    /// Mirrors the stored setting once initialised. Starts false.
    Engine::ObservableValue<bool> VibrationsEnabled{false};

    void PlayVibration(Configs::VibrationsTypes vibrationType) { PlayVibrationImplementation(vibrationType); }

protected:
    /// Without a configuration: two error lines and an aborted registration. Otherwise mirrors
    /// MData.VibrationEnabled into VibrationsEnabled.
    Engine::AsyncTask<> ManagerInitialization() override;

private:
    void PlayVibrationImplementation(Configs::VibrationsTypes vibrationType);
    /// The plain-vibration path of devices without haptics support.
    void PlayPlainVibration(const Configs::VibrationParameters& parameters);

    Engine::Ref<const Configs::VibrationsConfig> _vibrationsConfig;
    bool _enableLog;
    double _lastVibrationStartTime = 0.;
};

} // namespace Quillmoor::AppManagers
