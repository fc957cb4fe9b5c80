#include "engine/core/LogText.h"

#include <array>

namespace Engine {

namespace {

// The tags a log message may carry, matched from the '<'; "<color=" runs to its '>'.
constexpr std::array<std::string_view, 3> WHOLE_TAGS = {"<b>", "</b>", "</color>"};
constexpr std::string_view COLOR_TAG = "<color=";

/// The length of the tag at the start of `text`, or 0 when none starts there.
size_t TagLength(std::string_view text) {
    for (std::string_view tag : WHOLE_TAGS) {
        if (text.starts_with(tag)) {
            return tag.size();
        }
    }
    if (text.starts_with(COLOR_TAG)) {
        const size_t end = text.find('>');
        return end == std::string_view::npos ? 0 : end + 1;
    }
    return 0;
}

} // namespace

std::string LogText::Plain(std::string_view message) {
    std::string plain;
    plain.reserve(message.size());
    for (size_t i = 0; i < message.size();) {
        const size_t tag = message[i] == '<' ? TagLength(message.substr(i)) : 0;
        if (tag > 0) {
            i += tag;
        } else {
            plain += message[i++];
        }
    }
    return plain;
}

std::string LogText::Line(const LogEntry& entry) {
    return std::string("[") + ToString(entry.level) + "] " + Plain(entry.message);
}

} // namespace Engine
