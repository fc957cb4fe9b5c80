// Severity of a log line.
#pragma once

namespace Engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

} // namespace Engine
