// What a frame routine yields to say when it wants its next step: the next frame, the next
// physics step, or after some seconds of scaled or unscaled time. (A routine can also yield
// another routine, which then runs to its end first.)
#pragma once

#include "engine/core/TimeScaleType.h"

namespace Engine {

class RoutineWait {
public:
    enum class Kind { NextFrame, NextPhysicsStep, Seconds, SecondsUnscaled };

    static RoutineWait NextFrame() { return RoutineWait(Kind::NextFrame, 0.f); }
    static RoutineWait NextPhysicsStep() { return RoutineWait(Kind::NextPhysicsStep, 0.f); }
    static RoutineWait Seconds(float seconds) { return RoutineWait(Kind::Seconds, seconds); }
    static RoutineWait SecondsUnscaled(float seconds) { return RoutineWait(Kind::SecondsUnscaled, seconds); }
    /// The next step of a time base: the next frame, or the next physics step.
    static RoutineWait NextStep(TimeScaleType type) {
        return Engine::StepsWithPhysics(type) ? NextPhysicsStep() : NextFrame();
    }

    Kind GetKind() const { return _kind; }
    float GetSeconds() const { return _seconds; }
    /// True for the waits the physics step ends; the others end in an Update tick.
    bool StepsWithPhysics() const { return _kind == Kind::NextPhysicsStep; }

private:
    RoutineWait(Kind kind, float seconds) : _kind(kind), _seconds(seconds) {}

    Kind _kind;
    float _seconds;
};

} // namespace Engine
