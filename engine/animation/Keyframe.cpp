/*
 * Converts curve keys to and from JSON, swapping an infinite slope for a string on writing and
 * back on reading, so a jump in the curve survives a save and load.
 */
#include "engine/animation/Keyframe.h"

#include <cmath>
#include <limits>

#include "engine/data/JsonFields.h"

namespace Engine {

namespace {

constexpr const char* POSITIVE_INFINITY = "Infinity";
constexpr const char* NEGATIVE_INFINITY = "-Infinity";

nlohmann::json TangentToJson(float tangent) {
    // The JSON library would write a raw infinity as null, losing its sign.
    if (std::isinf(tangent)) {
        return tangent > 0.f ? POSITIVE_INFINITY : NEGATIVE_INFINITY;
    }
    return tangent;
}

float TangentFromJson(const JsonFields& fields, const char* field) {
    if (!fields.Has(field)) {
        return 0.f;
    }
    const auto value = fields.Get<nlohmann::json>(field);
    if (!value.is_string()) {
        return JsonFields::Convert<float>(value, field);
    }
    // The match is exact: "infinity" or "+Infinity" falls through to the throw.
    if (value == POSITIVE_INFINITY) {
        return std::numeric_limits<float>::infinity();
    }
    if (value == NEGATIVE_INFINITY) {
        return -std::numeric_limits<float>::infinity();
    }
    throw JsonFieldError(field, "must be a number, \"Infinity\" or \"-Infinity\"");
}

} // namespace

void to_json(nlohmann::json& json, const Keyframe& key) {
    json = {{"time", key.time},
            {"value", key.value},
            {"inTangent", TangentToJson(key.inTangent)},
            {"outTangent", TangentToJson(key.outTangent)}};
}

// Fields go straight into `key`, so a failure midway leaves it half changed: a bad outTangent
// throws after time, value and inTangent are set.
void from_json(const nlohmann::json& json, Keyframe& key) {
    const JsonFields fields(json);
    key.time = fields.Get<float>("time");
    key.value = fields.Get<float>("value");
    key.inTangent = TangentFromJson(fields, "inTangent");
    key.outTangent = TangentFromJson(fields, "outTangent");
    fields.RefuseUnknownFields();
}

} // namespace Engine
