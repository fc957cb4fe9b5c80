#include "engine/data/JsonReader.h"

#include "engine/core/Format.h"

namespace Engine {

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, JsonParseError& error) {
    if (const std::optional<size_t> tooDeep = FindTooDeep(text)) {
        error = {*tooDeep + 1, Format("nesting deeper than {0} levels", MAX_DEPTH)};
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& failure) {
        error = {failure.byte, Reason(failure)};
        return std::nullopt;
    }
}

std::string JsonReader::Reason(const std::exception& error) {
    const std::string_view message = error.what();
    if (message.starts_with("[json.exception.")) {
        if (const size_t tagEnd = message.find("] "); tagEnd != std::string_view::npos) {
            return std::string(message.substr(tagEnd + 2));
        }
    }
    return std::string(message);
}

std::optional<size_t> JsonReader::FindTooDeep(std::string_view text) {
    // Brackets count only outside strings; inside one, a backslash escapes the next byte.
    size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

} // namespace Engine
