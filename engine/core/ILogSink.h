// Destination of log lines (console, capture for tests, report counters).
#pragma once

#include "engine/core/LogEntry.h"

namespace Engine {

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

} // namespace Engine
