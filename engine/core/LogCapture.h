// A sink that keeps every line while it lives; tests read what was logged.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ILogSink.h"

namespace Engine {

class LogCapture final : public ILogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override { _entries.push_back(entry); }

    const std::vector<LogEntry>& Entries() const { return _entries; }
    /// Lines at `level` whose text contains `fragment` (all lines at that level when empty).
    size_t Count(LogLevel level, std::string_view fragment = {}) const;
    /// Lines of any level whose text equals `message` exactly.
    size_t CountExact(std::string_view message) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
};

} // namespace Engine
