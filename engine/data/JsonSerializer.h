// Objects stored as text: the JSON form of any type with nlohmann-style to_json/from_json, and
// back. Reading never throws: bad text or a bad field gives nothing, and the reason in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/data/JsonFields.h"
#include "engine/data/JsonReader.h"

namespace Engine {

class JsonSerializer {
public:
    /// Compact JSON text. Text that is not valid UTF-8 is written with replacement characters
    /// rather than refused.
    template <class T> static std::string ToText(const T& object) {
        return nlohmann::json(object).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    /// The object `text` describes, or nothing with `error` telling where the text or which
    /// field is wrong.
    template <class T> static std::optional<T> FromText(std::string_view text, std::string& error);
};

template <class T> std::optional<T> JsonSerializer::FromText(std::string_view text, std::string& error) {
    JsonParseError parseError;
    const std::optional<nlohmann::json> json = JsonReader::Parse(text, parseError);
    if (!json) {
        error = Format("malformed JSON at byte {0}: {1}", parseError.byte, parseError.reason);
        return std::nullopt;
    }
    try {
        return JsonFields::Convert<T>(*json, "");
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

} // namespace Engine
