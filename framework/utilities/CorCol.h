// Ready-made frame routines: drive a value from 0 towards 1 over a duration (optionally shaped by
// a curve) on one of the four time bases, or just wait. Start them on a component with
// Engine::StartRoutine.
//
// LerpValue01: each step adds the step's advance / duration to t and passes t (or curve(t)) on,
// then waits for the next step; the step after t reached 1 calls onComplete. So the first value
// is already one step's advance and the last one is not clamped (it may exceed 1).
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/reactive/FrameRoutine.h"

#include "framework/utilities/TimeScaleType.h"

namespace Bramblekit::Utilities {

/// A curve evaluated at a time: a callable float(float), or an object with Evaluate(float).
template <class C>
concept CurveEvaluator = std::is_invocable_r_v<float, const C&, float> || requires(const C& curve, float time) {
    { curve.Evaluate(time) } -> std::convertible_to<float>;
};

class CorCol {
public:
    using ValueUpdate = std::function<void(float)>;
    using Completion = std::function<void()>;

    static Engine::FrameRoutine LerpValue01(float duration, ValueUpdate valueUpdate, Completion onComplete = {});
    template <CurveEvaluator Curve>
    static Engine::FrameRoutine LerpValue01(float duration, Curve curve, ValueUpdate valueUpdate,
                                            Completion onComplete = {}) {
        return Lerp(duration, TimeScaleType::NORMAL, Shape(std::move(curve)), std::move(valueUpdate),
                    std::move(onComplete));
    }
    static Engine::FrameRoutine LerpValue01(float duration, TimeScaleType timeScaleType, ValueUpdate valueUpdate,
                                            Completion onComplete = {});
    template <CurveEvaluator Curve>
    static Engine::FrameRoutine LerpValue01(float duration, Curve curve, TimeScaleType timeScaleType,
                                            ValueUpdate valueUpdate, Completion onComplete = {}) {
        return Lerp(duration, timeScaleType, Shape(std::move(curve)), std::move(valueUpdate), std::move(onComplete));
    }

    /// Ends at the first step at which the advances summed since the start (the start's own
    /// step included) reach `delay`.
    static Engine::FrameRoutine Delay(float delay, TimeScaleType timeScaleType);

private:
    using ShapeFunction = std::function<float(float)>;

    template <CurveEvaluator Curve> static ShapeFunction Shape(Curve curve) {
        return [curve = std::move(curve)](float t) -> float {
            if constexpr (std::is_invocable_r_v<float, const Curve&, float>) {
                return curve(t);
            } else {
                return curve.Evaluate(t);
            }
        };
    }

    /// `shape` null passes t itself.
    static Engine::FrameRoutine Lerp(float duration, TimeScaleType type, ShapeFunction shape, ValueUpdate valueUpdate,
                                     Completion onComplete);
};

} // namespace Bramblekit::Utilities
