// An engine service that lives as long as the runtime and takes part in the frame (the task
// scheduler, the event system, physics). Modules are created on first use and called in the
// order they were created.
#pragma once

#include "engine/core/LoopPhase.h"

namespace Engine {

class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    virtual void OnPhase(LoopPhase) {}
    /// At application quit, after every OnApplicationQuit and before objects are destroyed.
    virtual void OnQuit() {}
};

} // namespace Engine
