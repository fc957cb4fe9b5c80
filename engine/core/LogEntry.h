// One written log line with its level and optional context object.
#pragma once

#include <string>

#include "engine/core/LogLevel.h"
#include "engine/core/Ref.h"

namespace Engine {

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    /// The object the line is about; unset for lines written without a context.
    Ref<Object> context;
    bool hasContext = false;
};

} // namespace Engine
