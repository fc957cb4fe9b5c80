// Writes log lines to standard error, one per line, with their level, as plain text.
#pragma once

#include "engine/core/ILogSink.h"

namespace Engine {

class ConsoleLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
};

} // namespace Engine
