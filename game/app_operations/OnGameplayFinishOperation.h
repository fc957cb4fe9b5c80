// Flow step run when a round ends, with the victory flag: a fixed 0.5 s pause between the
// round-finished event and the reward and round-end window.
#pragma once

#include "framework/core/operations/OperationBaseOf.h"

namespace Quillmoor::AppOperations {

class OnGameplayFinishOperation final : public Bramblekit::Core::OperationsCore::OperationBase<bool> {
public:
    using OperationBase<bool>::Run;
    Engine::AsyncTask<> Run(bool roundResult) override;

    static constexpr float PAUSE_SECONDS = 0.5f;
};

} // namespace Quillmoor::AppOperations
