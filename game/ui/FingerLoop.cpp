/*
 * Builds frame routines out of other frame routines. AfterDelay and WaitRealTime suspend the
 * routine that yields them, while Start and Together launch routines on a component and keep
 * disposables that can stop them.
 */
#include "game/ui/FingerLoop.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TimeScaleType.h"
#include "engine/reactive/FrameRoutineRunner.h"

#include "framework/utilities/CorCol.h"

namespace Quillmoor::UI {

void FingerLoop::Start(Engine::Component& owner, Engine::DisposableBag& bag, Engine::FrameRoutine routine) {
    Engine::StartRoutine(owner, std::move(routine)).AsDisposable().AddTo(bag);
}

Engine::FrameRoutine FingerLoop::AfterDelay(float delay, Engine::FrameRoutine routine) {
    if (delay > 0.f) {
        co_yield Bramblekit::Utilities::CorCol::Delay(delay, Engine::TimeScaleType::UNSCALED);
    }
    co_yield std::move(routine);
}

Engine::FrameRoutine FingerLoop::WaitRealTime(float seconds) {
    // One fixed deadline, so frame times never add up to a drift: started at 10.0 for 0.5 s, it
    // ends on the first frame that reaches 10.5, less the tolerance.
    const double finish = Engine::Time::RealtimeSinceStartup() + seconds;
    do {
        co_yield Engine::RoutineWait::NextFrame();
    } while (Engine::Time::RealtimeSinceStartup() + Engine::TIME_TOLERANCE < finish);
}

Engine::FrameRoutine FingerLoop::Together(Engine::Component& owner, std::vector<Engine::FrameRoutine> routines) {
    std::vector<Engine::RoutineHandle> handles;
    // Stopped with this routine: its frame, and so this list, is destroyed when it is stopped.
    std::vector<Engine::Disposable> stops;
    for (Engine::FrameRoutine& routine : routines) {
        handles.push_back(Engine::StartRoutine(owner, std::move(routine)));
        stops.push_back(handles.back().AsDisposable());
    }
    // Polls once a frame until the slowest routine ends. An empty list ends at once, without
    // yielding a frame.
    while (std::any_of(handles.begin(), handles.end(), [](const Engine::RoutineHandle& h) { return h.IsRunning(); })) {
        co_yield Engine::RoutineWait::NextFrame();
    }
}

} // namespace Quillmoor::UI
