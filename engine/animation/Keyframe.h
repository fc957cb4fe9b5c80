// One key of an animation curve: the value at a time, and the slopes (value per second) with
// which the curve arrives at and leaves it. An infinite slope makes the curve jump: it holds the
// earlier key's value until the later key's time.
#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    /// Slope of the curve arriving at this key.
    float inTangent = 0.f;
    /// Slope of the curve leaving this key.
    float outTangent = 0.f;

    bool operator==(const Keyframe&) const = default;
};

/// {"time", "value", "inTangent", "outTangent"}; the tangents may be left out (0), and an
/// infinite one is written as the string "Infinity" or "-Infinity", which JSON numbers cannot say.
void to_json(nlohmann::json& json, const Keyframe& key);
void from_json(const nlohmann::json& json, Keyframe& key);

} // namespace Engine
