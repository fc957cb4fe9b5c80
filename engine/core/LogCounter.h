// A sink that counts lines per level, for run reports. It counts every line, also while the
// logger is switched off, so a release run that goes quiet still reports its errors.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/ILogSink.h"

namespace Engine {

class LogCounter final : public ILogSink {
public:
    void Write(const LogEntry& entry) override { ++_counts[static_cast<size_t>(entry.level)]; }
    bool SeesSilencedLines() const override { return true; }
    size_t Count(LogLevel level) const { return _counts[static_cast<size_t>(level)]; }

private:
    std::array<size_t, 3> _counts{};
};

} // namespace Engine
