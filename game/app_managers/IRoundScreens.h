// The windows a round opens: the gameplay window when it launches and the round-end window with
// the round's result when it ends. The UI supplies them, so the round flow stays below the UI.
#pragma once

#include "engine/async/AsyncTask.h"

#include "game/app_managers/RoundOutcome.h"

namespace Quillmoor::AppManagers {

class IRoundScreens {
public:
    virtual ~IRoundScreens() = default;

    /// Starts showing the gameplay window with the "CrossFade" transition; completes when shown.
    virtual Engine::AsyncTask<> ShowGameplay() = 0;
    /// Waits up to `timeOut` seconds for the round-end window to register, hands it the outcome
    /// and starts showing it; faults when the window did not register in time.
    virtual Engine::AsyncTask<> ShowRoundEnd(RoundOutcome outcome, float timeOut) = 0;
};

} // namespace Quillmoor::AppManagers
