/*
 * Each query or stop first locks the weak reference, so a handle that is empty or outlived its
 * routine reports false and stops nothing.
 */
#include "engine/reactive/RoutineHandle.h"

#include "engine/reactive/RunningRoutine.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    auto routine = _routine.lock();
    return routine && !routine->HasEnded() && !routine->IsOwnerDead();
}

void RoutineHandle::Stop() const {
    if (auto routine = _routine.lock()) {
        routine->Stop();
    }
}

Disposable RoutineHandle::AsDisposable() const {
    return Disposable::Create([handle = *this] { handle.Stop(); });
}

} // namespace Engine
