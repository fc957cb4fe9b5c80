// The four time bases a timer or routine can run on: which clock it advances by and whether it
// steps with frames or with physics steps.
#pragma once

namespace Engine {

enum class TimeScaleType {
    NORMAL = 0,         // scaled frame time, steps every frame
    UNSCALED = 1,       // real frame time ignoring the time scale, steps every frame
    FIXED = 2,          // the physics step length, steps after every physics step
    FIXED_UNSCALED = 3, // real time between physics steps, steps after every physics step
};

/// Tolerance when comparing sums of float frame times with a length of time: five 0.1 s frames
/// should reach 0.5 s although their float sum falls just short.
inline constexpr double TIME_TOLERANCE = 1e-6;

/// True for the bases that step after physics steps rather than once per frame.
bool StepsWithPhysics(TimeScaleType type);

/// The base's name as written in code ("FIXED_UNSCALED"), for logs and test names.
const char* Name(TimeScaleType type);

/// The advance of one step of `type`, read at that step.
float StepDelta(TimeScaleType type);

/// Seconds elapsed on the clock of `type` since start (FIXED counts physics steps; the unscaled
/// bases both read real frame time).
double ElapsedTime(TimeScaleType type);

} // namespace Engine
