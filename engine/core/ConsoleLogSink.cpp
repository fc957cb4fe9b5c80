/*
 * Formats each entry through LogText and ends it with a newline.
 */
#include "engine/core/ConsoleLogSink.h"

#include <cstdio>

#include "engine/core/LogText.h"

namespace Engine {

void ConsoleLogSink::Write(const LogEntry& entry) {
    std::fprintf(stderr, "%s\n", LogText::Line(entry).c_str());
}

} // namespace Engine
