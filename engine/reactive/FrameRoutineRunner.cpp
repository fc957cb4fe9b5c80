/*
 * Steps running routines from one list that the Update and FixedUpdate phases share. Starting a
 * routine advances it once and lists it only if it has more to do; each tick then advances the
 * listed routines that are due and drops those that ended, were stopped or lost their owner.
 * Dropped entries become null during the pass and are erased after it, so indices hold while
 * routine code runs.
 */
#include "engine/reactive/FrameRoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/reactive/RoutinePoolAllocator.h"
#include "engine/reactive/RunningRoutine.h"

namespace Engine {

FrameRoutineRunner::FrameRoutineRunner() {
    _routines.reserve(64);
}

FrameRoutineRunner& FrameRoutineRunner::Current() {
    return Runtime::Current().Module<FrameRoutineRunner>();
}

RoutineHandle FrameRoutineRunner::Start(Component& owner, FrameRoutine routine) {
    return Launch(std::allocate_shared<RunningRoutine>(RoutinePoolAllocator<RunningRoutine>(), std::move(routine),
                                                       owner.GetLiveness(), nullptr));
}

RoutineHandle FrameRoutineRunner::Start(FrameRoutine routine, std::function<void()> onFinished) {
    return Launch(std::allocate_shared<RunningRoutine>(RoutinePoolAllocator<RunningRoutine>(), std::move(routine),
                                                       nullptr, std::move(onFinished)));
}

RoutineHandle FrameRoutineRunner::Launch(std::shared_ptr<RunningRoutine> routine) {
    RoutineHandle handle(routine);
    // The first step runs before the routine is listed, so routines it starts meanwhile are listed
    // ahead of it.
    if (routine->Advance()) {
        _routines.push_back(std::move(routine));
    }
    return handle;
}

size_t FrameRoutineRunner::RunningCount() const {
    // A count taken from inside a routine can meet entries already nulled by the current tick.
    return size_t(std::count_if(_routines.begin(), _routines.end(),
                                [](const auto& routine) { return routine && !routine->HasEnded(); }));
}

void FrameRoutineRunner::OnPhase(LoopPhase phase) {
    if (phase == LoopPhase::Update) {
        Tick(false);
    } else if (phase == LoopPhase::FixedUpdate) {
        Tick(true);
    }
}

void FrameRoutineRunner::Tick(bool physicsTick) {
    // Routines started during the tick sit past `count` and wait for the next one.
    const size_t count = _routines.size();
    bool removed = false;
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index each time, because a step may start routines and reallocate the
        // vector.
        RunningRoutine* routine = _routines[i].get();
        if (!routine) {
            continue;
        }
        bool keep = !routine->IsOwnerDead() && !routine->IsStopped();
        // Owner and stop checks come first, so a routine is dropped on either tick without its
        // wait running out.
        if (keep && routine->IsDue(physicsTick)) {
            keep = routine->Advance();
        }
        if (!keep) {
            // Taken out of the list before it is freed: its frames' destructors may start routines.
            auto finished = std::move(_routines[i]);
            finished->Stop();
            removed = true;
        }
    }
    if (removed) {
        std::erase(_routines, nullptr);
    }
}

void FrameRoutineRunner::OnQuit() {
    // Emptied first, so a routine started while these stop cannot invalidate the loop.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& routine : routines) {
        if (routine) {
            routine->Stop();
        }
    }
}

RoutineHandle StartRoutine(Component& owner, FrameRoutine routine) {
    return FrameRoutineRunner::Current().Start(owner, std::move(routine));
}

} // namespace Engine
