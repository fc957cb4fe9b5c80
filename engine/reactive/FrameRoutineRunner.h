// The runtime module that steps frame routines: routines waiting for a frame or for seconds in
// the Update tick (after update-timing task continuations), those waiting for a physics step after
// each step. A routine started on a component stops for good when the component is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/reactive/FrameRoutine.h"
#include "engine/reactive/RoutineHandle.h"

namespace Engine {

class Component;
class RunningRoutine;

class FrameRoutineRunner final : public RuntimeModule {
public:
    FrameRoutineRunner();

    static FrameRoutineRunner& Current();

    /// Starts `routine` owned by `owner`; the first step runs before this returns.
    RoutineHandle Start(Component& owner, FrameRoutine routine);
    /// Starts an ownerless routine; `onFinished` runs when it ends by itself (not when stopped).
    RoutineHandle Start(FrameRoutine routine, std::function<void()> onFinished = {});

    size_t RunningCount() const;

    PhaseTable::Slot Slot() const override { return PhaseTable::Slot::FrameRoutines; }

    void OnPhase(LoopPhase phase) override;
    void OnQuit() override;

private:
    RoutineHandle Launch(std::shared_ptr<RunningRoutine> routine);
    void Tick(bool physicsTick);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

/// Starts `routine` on `owner` (see FrameRoutineRunner::Start).
RoutineHandle StartRoutine(Component& owner, FrameRoutine routine);

} // namespace Engine
