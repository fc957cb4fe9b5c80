// One started frame routine: the stack of routines it is running (a yielded routine runs on top
// of the one that yielded it), the wait it is in, its owner, and what to call when it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reactive/FrameRoutine.h"
#include "engine/reactive/RoutinePoolAllocator.h"

namespace Engine {

class RunningRoutine {
public:
    RunningRoutine(FrameRoutine routine, std::shared_ptr<Liveness> owner, std::function<void()> onFinished);

    /// Steps the routine up to its next wait. False once it has ended, failed or been stopped.
    bool Advance();
    /// True when its wait is over at a tick of this kind (physics step or Update).
    bool IsDue(bool physicsTick) const;
    bool IsOwnerDead() const { return _owner && !_owner->alive; }
    bool IsStopped() const { return _stopped; }
    bool HasEnded() const { return _stopped || _stack.empty(); }

    /// Stops the routine; its frames go now, or after the current step when it is running.
    void Stop();

private:
    static constexpr size_t STACK_RESERVE = 4;

    void BeginWait(RoutineWait wait);
    bool StepTop();

    std::vector<FrameRoutine, RoutinePoolAllocator<FrameRoutine>> _stack;
    std::shared_ptr<Liveness> _owner;
    std::function<void()> _onFinished;
    RoutineWait _wait = RoutineWait::NextFrame();
    int64_t _startStep = 0;
    double _startTime = 0.0;
    bool _stepping = false;
    bool _stopped = false;
};

} // namespace Engine
