// Whether a date-time is a UTC time, a local (wall-clock) time or of no stated zone. The numbers
// are part of a date-time's binary form, which persisted data keeps.
#pragma once

#include <cstdint>

namespace Engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

} // namespace Engine
