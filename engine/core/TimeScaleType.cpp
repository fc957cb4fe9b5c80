/*
 * Maps each time base to the values Time keeps: StepDelta gives the advance of one step and
 * ElapsedTime the total so far. Both only read Time, so their results depend on when in the frame
 * they are called.
 */
#include "engine/core/TimeScaleType.h"

#include "engine/core/Time.h"

namespace Engine {

bool StepsWithPhysics(TimeScaleType type) {
    return type == TimeScaleType::FIXED || type == TimeScaleType::FIXED_UNSCALED;
}

const char* Name(TimeScaleType type) {
    switch (type) {
    case TimeScaleType::NORMAL:
        return "NORMAL";
    case TimeScaleType::UNSCALED:
        return "UNSCALED";
    case TimeScaleType::FIXED:
        return "FIXED";
    case TimeScaleType::FIXED_UNSCALED:
        return "FIXED_UNSCALED";
    }
    // Reached only by a value outside the enum, such as a number cast to it.
    return "?";
}

float StepDelta(TimeScaleType type) {
    switch (type) {
    case TimeScaleType::NORMAL:
        return Time::DeltaTime();
    case TimeScaleType::UNSCALED:
        return Time::UnscaledDeltaTime();
    case TimeScaleType::FIXED:
        return Time::FixedDeltaTime();
    case TimeScaleType::FIXED_UNSCALED:
        // Physics steps come every FixedDeltaTime of game time, so FixedDeltaTime / scale of real
        // time apart. No step runs at scale 0.
        return Time::TimeScale() > 0.f ? Time::FixedDeltaTime() / Time::TimeScale() : Time::FixedDeltaTime();
    }
    return 0.f;
}

double ElapsedTime(TimeScaleType type) {
    switch (type) {
    case TimeScaleType::NORMAL:
        return Time::ScaledTime();
    case TimeScaleType::FIXED:
        // Multiplying the step count avoids the drift of adding up float steps: 50 steps of 0.02 s
        // give 1 s.
        return double(Time::FixedStepCount()) * Time::FixedDeltaTime();
    case TimeScaleType::UNSCALED:
    // This total moves once per frame, so physics steps run within one frame all read the same
    // value.
    case TimeScaleType::FIXED_UNSCALED:
        return Time::UnscaledTime();
    }
    return 0.0;
}

} // namespace Engine
