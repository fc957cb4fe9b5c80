// Base of the small animation components a UI template lists as the open or close animations of
// an entity: capture a default state once, jump to the start state, play towards the end state
// under a cancellation token, and return to the captured state.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/async/CancellationToken.h"

#include "framework/utilities/MBWithLog.h"

namespace Bramblekit::Core::UI {

class UIAnimation : public Utilities::MBWithLog {
public:
    /// Captures the default state; awaited once before the entity registers.
    virtual Engine::AsyncTask<> OnCreation() { co_return; }
    /// Jumps to the start state.
    virtual void BeforeStart() {}
    /// Returns to the state captured by OnCreation.
    virtual void ResetDefaultState() {}
    /// Animates from the start to the end state; ends with OperationCanceled when `token` fires.
    virtual Engine::AsyncTask<> Play(Engine::CancellationToken) { co_return; }
};

} // namespace Bramblekit::Core::UI
