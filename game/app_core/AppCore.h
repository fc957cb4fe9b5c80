// The main scene's start sequence: waits for the preload step and every manager, announces that
// the application is initialised (which lets the loading screen go), then applies the development
// configuration: the debug panel where enabled, and a release build without it goes quiet; last
// it shows the main menu and reveals it from under the UI's fade overlay.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/reactive/ObservableValue.h"

#include "framework/utilities/MBWithLog.h"

#include "game/configs/DevConfig.h"

namespace Quillmoor::AppCore {

class AppCore final : public Bramblekit::Utilities::MBWithLog {
public:
    /// Set to true once by the start sequence; never set back.
    static Engine::ObservableValue<bool>& AppInitialized();

    static constexpr int TARGET_FRAME_RATE = 60;
    /// Seconds the UI overlay takes to reveal the first screen.
    static constexpr float UI_FADE_OUT_DURATION = 1.f;

protected:
    void OnStart() override { StartSequence(); }

private:
    Engine::AsyncTask<> StartSequence();
    /// With the panel enabled, initialises it; a release build without it switches multi-touch
    /// and the logger off.
    static void ApplyDevelopmentSwitches(const Configs::DevConfig& dev);
};

} // namespace Quillmoor::AppCore
