/*
 * Stays registered with the logger for exactly its own lifetime and answers counts by scanning the
 * entries kept so far.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

#include "engine/core/Logger.h"

namespace Engine {

LogCapture::LogCapture() {
    Logger::AddSink(this);
}
LogCapture::~LogCapture() {
    // Must happen before the object is gone, as the logger was handed its address.
    Logger::RemoveSink(this);
}

size_t LogCapture::Count(LogLevel level, std::string_view fragment) const {
    return std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::CountExact(std::string_view message) const {
    return std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.message == message; });
}

} // namespace Engine
