/*
 * Checks that a value is an object, refuses fields no reader asked for, and narrows numbers to
 * float, reporting each failure as a JsonFieldError. Field reads fill _asked, which
 * RefuseUnknownFields compares with the object's keys, so that check must come after the reads.
 */
#include "engine/data/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

JsonFields::JsonFields(const nlohmann::json& object) : _object(object) {
    if (!object.is_object()) {
        throw JsonFieldError("", "must be an object, not " + KindOf(object));
    }
}

void JsonFields::RefuseUnknownFields(std::initializer_list<std::string_view> alsoKnown) const {
    for (const auto& [key, value] : _object.items()) {
        const bool known = _asked.count(key) > 0 ||
                           std::find(alsoKnown.begin(), alsoKnown.end(), std::string_view(key)) != alsoKnown.end();
        if (!known) {
            throw JsonFieldError(key, "unknown");
        }
    }
}

float JsonFields::ConvertFloat(const nlohmann::json& value, const std::string& path) {
    double number = 0.0;
    try {
        number = value.get<double>();
    } catch (const nlohmann::json::exception& failure) {
        throw JsonFieldError(path, JsonReader::Reason(failure));
    }
    // Checked as a double, before narrowing: 1e39 is refused, while 0.1 is merely rounded.
    // Infinities and NaN skip the check, since float can represent them.
    if (std::isfinite(number) && std::abs(number) > double(std::numeric_limits<float>::max())) {
        throw JsonFieldError(path, "is out of range");
    }
    return static_cast<float>(number);
}

std::string JsonFields::KindOf(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_float:
        return "a number with a fraction";
    // Signed and unsigned integers have separate type tags and both end here.
    default:
        return "a number";
    }
}

} // namespace Engine
