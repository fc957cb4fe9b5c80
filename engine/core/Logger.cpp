/*
 * Turns each log call into one LogEntry and hands it to the attached sinks in the order they were
 * added. Info, Warning and Error all funnel into Write, which consults the shared sink list and
 * the on/off switch. SetEnabled and SetKeptOn settle that switch between them, and while the
 * keep-on flag is set it stays on whichever of the two was called last.
 */
#include "engine/core/Logger.h"

#include <algorithm>

namespace Engine {

bool Logger::_enabled = true;
bool Logger::_keptOn = false;

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

// Built on first call, so a sink can be added while other files' statics are still being
// initialised.
std::vector<ILogSink*>& Logger::Sinks() {
    static std::vector<ILogSink*> sinks;
    return sinks;
}

void Logger::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Logger::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Logger::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Logger::Write(LogLevel level, std::string_view message, const Object* context) {
    // Leaves before the message is copied when nobody would receive it; an empty sink list counts
    // as nobody.
    if (!_enabled &&
        std::none_of(Sinks().begin(), Sinks().end(), [](const ILogSink* sink) { return sink->SeesSilencedLines(); })) {
        return;
    }
    LogEntry entry;
    entry.level = level;
    entry.message = std::string(message);
    // A destroyed context is logged as no context at all.
    entry.hasContext = IsAlive(context);
    if (entry.hasContext) {
        entry.context = Ref<Object>(const_cast<Object*>(context));
    }
    // A sink may detach itself while writing; walk a copy.
    std::vector<ILogSink*> sinks = Sinks();
    for (ILogSink* sink : sinks) {
        if (_enabled || sink->SeesSilencedLines()) {
            sink->Write(entry);
        }
    }
}

void Logger::SetEnabled(bool enabled) {
    _enabled = enabled || _keptOn;
}
void Logger::SetKeptOn(bool keptOn) {
    _keptOn = keptOn;
    // Clearing the flag leaves the switch as it is until the next SetEnabled.
    _enabled = _enabled || keptOn;
}
bool Logger::IsEnabled() {
    return _enabled;
}

void Logger::AddSink(ILogSink* sink) {
    auto& sinks = Sinks();
    if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) {
        sinks.push_back(sink);
    }
}

void Logger::RemoveSink(ILogSink* sink) {
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

} // namespace Engine
