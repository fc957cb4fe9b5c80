// The handle StartRoutine gives back. It does not own the routine (dropping it changes nothing);
// it can tell whether the routine still runs and stop it. `AsDisposable()` puts the stop in a
// DisposableBag.
#pragma once

#include <memory>

#include "engine/reactive/Disposable.h"

namespace Engine {

class RunningRoutine;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop() const;
    Disposable AsDisposable() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

} // namespace Engine
