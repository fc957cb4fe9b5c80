// Keeps its object turned the way the main camera looks (billboards, labels over the level):
// once the camera manager has registered, every late update sets the object's world rotation
// to look along the camera's forward axis.
#pragma once

#include <cstdint>

#include "engine/async/AsyncTask.h"
#include "engine/reactive/DisposableBag.h"

#include "framework/utilities/MBWithLog.h"

namespace Quillmoor::AppManagers {

class ConstantLookAtCamera final : public Bramblekit::Utilities::MBWithLog {
protected:
    void OnEnable() override { FaceCameraEveryFrame(); }
    void OnDisable() override;

private:
    Engine::AsyncTask<> FaceCameraEveryFrame();

    /// Holds the per-frame subscription; cleared on disable.
    Engine::DisposableBag LifetimeDisposables;
    /// Counts enables, so a resolve that outlives its enable period subscribes nothing.
    uint32_t _enableCount = 0;
};

} // namespace Quillmoor::AppManagers
