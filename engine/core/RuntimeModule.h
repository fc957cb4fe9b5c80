// An engine service that lives as long as the runtime and takes part in the frame (the task
// scheduler, the event system, physics). Modules are created on first use; each names its slot in
// the phase table, which alone decides when in the frame it is called.
#pragma once

#include "engine/core/LoopPhase.h"
#include "engine/core/PhaseTable.h"

namespace Engine {

class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    /// The module's place in PhaseTable: the phases it is called in and its turn within each.
    virtual PhaseTable::Slot Slot() const = 0;
    virtual void OnPhase(LoopPhase) {}
    /// At application quit, after every OnApplicationQuit and before objects are destroyed.
    virtual void OnQuit() {}
};

} // namespace Engine
