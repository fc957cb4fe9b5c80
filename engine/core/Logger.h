// The engine's log back end: lines at three levels with an optional context object, written to
// every attached sink, and one switch that silences everything (release builds turn it off).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ILogSink.h"

namespace Engine {

class Logger {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    /// When off, no line of any level is written: only sinks that see silenced lines (counters)
    /// still get them.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// While kept on, switching the logger off does nothing: a verbose run logs to its end.
    static void SetKeptOn(bool keptOn);

    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);

private:
    static std::vector<ILogSink*>& Sinks();
    static bool _enabled;
    static bool _keptOn;
};

} // namespace Engine
