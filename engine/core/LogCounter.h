// A sink that counts lines per level, for run reports.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/ILogSink.h"

namespace Engine {

class LogCounter final : public ILogSink {
public:
    void Write(const LogEntry& entry) override { ++_counts[static_cast<size_t>(entry.level)]; }
    size_t Count(LogLevel level) const { return _counts[static_cast<size_t>(level)]; }

private:
    std::array<size_t, 3> _counts{};
};

} // namespace Engine
