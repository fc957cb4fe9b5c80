// The one way gameplay reaches the authored configuration: developer switches, core values,
// camera presets and the level progression. It refuses to register when one of them is missing,
// so whatever awaits it runs into the resolve time-out rather than into a missing asset.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"

#include "framework/core/managers/Manager.h"

#include "game/configs/CameraConfig.h"
#include "game/configs/CoreConfig.h"
#include "game/configs/DevConfig.h"
#include "game/configs/LevelsConfig.h"

namespace Quillmoor::AppManagers {

class MConfig : public Bramblekit::Core::ManagersCore::Manager<MConfig> {
public:
    /// The assets the scene assigns; any may be null (missing).
    struct References {
        const Configs::DevConfig* dev = nullptr;
        const Configs::CoreConfig* core = nullptr;
        const Configs::CameraConfig* camera = nullptr;
        const Configs::LevelsConfig* levels = nullptr;
    };

    explicit MConfig(const References& references)
        : _devConfig(references.dev), _coreConfig(references.core), _cameraConfig(references.camera),
          _levelsConfig(references.levels) {}

    // Set whenever MConfig is registered (unless the asset has since been destroyed).
    const Configs::DevConfig* Dev() const { return _devConfig.Get(); }
    const Configs::CoreConfig* Core() const { return _coreConfig.Get(); }
    const Configs::CameraConfig* Camera() const { return _cameraConfig.Get(); }
    const Configs::LevelsConfig* Levels() const { return _levelsConfig.Get(); }

protected:
    /// Reports every missing asset, in the order Dev, Core, Camera, Levels; with any missing it
    /// aborts the registration. Waits for nothing.
    Engine::AsyncTask<> ManagerInitialization() override;

private:
    /// Logs "<name> is not stated" when `present` is false; gives `present`.
    bool Stated(bool present, const char* name) const;

    Engine::Ref<const Configs::DevConfig> _devConfig;
    Engine::Ref<const Configs::CoreConfig> _coreConfig;
    Engine::Ref<const Configs::CameraConfig> _cameraConfig;
    Engine::Ref<const Configs::LevelsConfig> _levelsConfig;
};

} // namespace Quillmoor::AppManagers
