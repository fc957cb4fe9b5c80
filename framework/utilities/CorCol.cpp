/*
 * Runs value changes and waits as coroutines that add up each step's delta divided by the total
 * length until the sum reaches 1. The delta and the wait share one time base, so each resume adds
 * the step that was waited for.
 */
#include "framework/utilities/CorCol.h"

#include <limits>

namespace Bramblekit::Utilities {

namespace {

// One step's share of `length`; a zero length is covered in a single (infinite) step.
float Fraction(float length, TimeScaleType type) {
    return length > 0.f ? Engine::StepDelta(type) / length : std::numeric_limits<float>::infinity();
}

} // namespace

Engine::FrameRoutine CorCol::LerpValue01(float duration, ValueUpdate valueUpdate, Completion onComplete) {
    return Lerp(duration, TimeScaleType::NORMAL, nullptr, std::move(valueUpdate), std::move(onComplete));
}

Engine::FrameRoutine CorCol::LerpValue01(float duration, TimeScaleType timeScaleType, ValueUpdate valueUpdate,
                                         Completion onComplete) {
    return Lerp(duration, timeScaleType, nullptr, std::move(valueUpdate), std::move(onComplete));
}

Engine::FrameRoutine CorCol::Lerp(float duration, TimeScaleType type, ShapeFunction shape, ValueUpdate valueUpdate,
                                  Completion onComplete) {
    float t = 0.f;
    // With duration 1 and steps of 0.4 the updates are 0.4, 0.8 and 1.2; a zero duration gives one
    // update with infinity.
    do {
        t += Fraction(duration, type);
        valueUpdate(shape ? shape(t) : t);
        co_yield Engine::RoutineWait::NextStep(type);
    } while (t < 1.f);
    if (onComplete) {
        onComplete();
    }
}

Engine::FrameRoutine CorCol::Delay(float delay, TimeScaleType timeScaleType) {
    float fraction = 0.f;
    // Even a zero delay waits one step, because the fraction starts below 1.
    while (fraction < 1.f) {
        fraction += Fraction(delay, timeScaleType);
        co_yield Engine::RoutineWait::NextStep(timeScaleType);
    }
}

} // namespace Bramblekit::Utilities
