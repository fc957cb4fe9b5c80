// Destination of log lines (console, capture for tests, report counters).
#pragma once

#include "engine/core/LogEntry.h"

namespace Engine {

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
    /// A sink that answers true still gets every line while the logger is switched off: counters
    /// must see what a silenced run logs, although nothing is written anywhere.
    virtual bool SeesSilencedLines() const { return false; }
};

} // namespace Engine
