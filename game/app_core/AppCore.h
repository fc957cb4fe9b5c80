// The main scene's start sequence: waits for the preload step, every manager and every ECS
// system, optionally loads the level behind the menu, then announces that the application is
// initialised (which lets the loading screen go).
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/reactive/ObservableValue.h"
#include "framework/utilities/MBWithLog.h"

namespace Quillmoor::AppCore {

class AppCore final : public Bramblekit::Utilities::MBWithLog {
public:
    /// Set to true once by the start sequence; never set back.
    static Engine::ObservableValue<bool>& AppInitialized();

    static constexpr int TARGET_FRAME_RATE = 60;

protected:
    void OnStart() override { StartSequence(); }

private:
    Engine::AsyncTask<> StartSequence();
};

} // namespace Quillmoor::AppCore
