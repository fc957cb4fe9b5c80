#include "engine/reactive/RunningRoutine.h"

#include <string>
#include <utility>

#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScaleType.h"

namespace Engine {

RunningRoutine::RunningRoutine(FrameRoutine routine, std::shared_ptr<Liveness> owner, std::function<void()> onFinished)
    : _owner(std::move(owner)), _onFinished(std::move(onFinished)) {
    // Room for a few nested routines at once, so yielding one does not grow the stack.
    _stack.reserve(STACK_RESERVE);
    _stack.push_back(std::move(routine));
}

bool RunningRoutine::Advance() {
    _stepping = true;
    bool waiting = false;
    while (!_stack.empty() && !_stopped && !waiting) {
        waiting = StepTop();
    }
    _stepping = false;
    if (waiting && !_stopped) {
        return true;
    }
    if (_stopped) {
        Stop();
        return false;
    }
    if (auto onFinished = std::exchange(_onFinished, nullptr)) {
        onFinished();
    }
    return false;
}

bool RunningRoutine::StepTop() {
    FrameRoutine& top = _stack.back();
    top.Step();
    try {
        top.RethrowFailure();
    } catch (const std::exception& failure) {
        Logger::Error(std::string("[FrameRoutine]: Unhandled failure: ") + failure.what());
        _stopped = true;
        return false;
    }
    if (top.IsDone()) {
        _stack.pop_back(); // the routine below goes on in this same step
        return false;
    }
    if (FrameRoutine nested = top.TakeNested(); !nested.IsDone()) {
        _stack.push_back(std::move(nested)); // its first step runs at once
        return false;
    }
    BeginWait(top.Wait());
    return true;
}

void RunningRoutine::BeginWait(RoutineWait wait) {
    _wait = wait;
    _startStep = wait.StepsWithPhysics() ? Time::FixedStepCount() : Time::FrameCount();
    _startTime = wait.GetKind() == RoutineWait::Kind::SecondsUnscaled ? Time::UnscaledTime() : Time::ScaledTime();
}

bool RunningRoutine::IsDue(bool physicsTick) const {
    if (physicsTick != _wait.StepsWithPhysics()) {
        return false;
    }
    if (physicsTick) {
        return Time::FixedStepCount() > _startStep;
    }
    if (Time::FrameCount() <= _startStep) {
        return false;
    }
    switch (_wait.GetKind()) {
    case RoutineWait::Kind::Seconds:
        return Time::ScaledTime() - _startTime + TIME_TOLERANCE >= _wait.GetSeconds();
    case RoutineWait::Kind::SecondsUnscaled:
        return Time::UnscaledTime() - _startTime + TIME_TOLERANCE >= _wait.GetSeconds();
    default:
        return true;
    }
}

void RunningRoutine::Stop() {
    _stopped = true;
    _onFinished = nullptr;
    if (!_stepping) {
        // Innermost first: a yielded routine may refer to the locals of the one that yielded it.
        // Each frame is off the stack before it goes, since its locals' destructors may stop or
        // start routines.
        while (!_stack.empty()) {
            FrameRoutine top = std::move(_stack.back());
            _stack.pop_back();
        }
    }
}

} // namespace Engine
