#include "engine/core/ConsoleLogSink.h"

#include <cstdio>

namespace Engine {

void ConsoleLogSink::Write(const LogEntry& entry) {
    std::fprintf(stderr, "[%s] %s\n", ToString(entry.level), entry.message.c_str());
}

} // namespace Engine
