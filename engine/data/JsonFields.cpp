#include "engine/data/JsonFields.h"

namespace Engine {

JsonFields::JsonFields(const nlohmann::json& object) : _object(object) {
    if (!object.is_object()) {
        throw JsonFieldError("", "must be an object, not " + KindOf(object));
    }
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
    default:
        return "a number";
    }
}

} // namespace Engine
