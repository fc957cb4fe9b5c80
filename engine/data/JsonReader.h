// Turns text into JSON values without letting bad input take the game down: every failure comes
// back as a position and a reason, and nesting deeper than MAX_DEPTH is refused before the JSON
// library sees it, so nothing downstream recurses deep enough to overflow the stack.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/JsonParseError.h"

namespace Engine {

class JsonReader {
public:
    /// Arrays and objects may nest this deep; one level more is refused.
    static constexpr size_t MAX_DEPTH = 64;

    /// The value `text` holds; on failure nothing, with `error` saying where and why.
    static std::optional<nlohmann::json> Parse(std::string_view text, JsonParseError& error);
    /// An error's message without the JSON library's "[json.exception.…]" tag.
    static std::string Reason(const std::exception& error);

private:
    /// The 0-based offset of the first bracket that nests deeper than MAX_DEPTH, if any.
    static std::optional<size_t> FindTooDeep(std::string_view text);
};

} // namespace Engine
