#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/data/JsonFields.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = timeEnd == timeStart ? 0.f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}, {timeEnd, valueEnd, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.f;
    }
    // Written as negations so a NaN time takes the first branch.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    if (!(time < _keys.back().time)) {
        return _keys.back().value;
    }
    // The first key after `time` exists and is not the first key, so the segment has a length.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    return Interpolate(*(next - 1), *next, time);
}

float AnimationCurve::Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value; // a step: hold until the next key
    }
    // Tangents are slopes per second; the Hermite basis works on the segment's 0..1, so they are
    // scaled by the segment's length.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2.f * t3 - 3.f * t2 + 1.f) * from.value + (t3 - 2.f * t2 + t) * span * from.outTangent +
           (-2.f * t3 + 3.f * t2) * to.value + (t3 - t2) * span * to.inTangent;
}

void to_json(nlohmann::json& json, const AnimationCurve& curve) {
    json = {{"keys", curve.Keys()}};
}

void from_json(const nlohmann::json& json, AnimationCurve& curve) {
    const JsonFields fields(json);
    curve = AnimationCurve(fields.Get<std::vector<Keyframe>>("keys"));
    fields.RefuseUnknownFields();
}

} // namespace Engine
