// How a log line reads as plain text, for the console and log files: its level in brackets and
// its message without the rich-text tags (<b>, </b>, <color=…>, </color>) that only the game's
// own log view draws.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/LogEntry.h"

namespace Engine {

class LogText {
public:
    /// "[level] message", the message's tags removed.
    static std::string Line(const LogEntry& entry);
    /// `message` without its rich-text tags; any other '<' stays as written.
    static std::string Plain(std::string_view message);
};

} // namespace Engine
