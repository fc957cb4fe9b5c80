// A value that changes over time, given by keyframes: between two keys the curve is the cubic
// Hermite spline of their values and tangents, before the first key and after the last it holds
// that key's value. Used for easing, and authored in configuration assets as JSON.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Keyframe.h"

namespace Engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; the curve keeps them sorted by time (equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Starts and ends flat: slow, faster in the middle, slow again.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// `value` from timeStart to timeEnd (and, like every curve, before and after).
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The curve's value at `time`; 0 for a curve without keys. A NaN time reads as before the
    /// first key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }

    bool operator==(const AnimationCurve&) const = default;

private:
    static float Interpolate(const Keyframe& from, const Keyframe& to, float time);

    std::vector<Keyframe> _keys;
};

/// {"keys": [keyframe, …]}.
void to_json(nlohmann::json& json, const AnimationCurve& curve);
void from_json(const nlohmann::json& json, AnimationCurve& curve);

} // namespace Engine
