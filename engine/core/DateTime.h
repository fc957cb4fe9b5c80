// A calendar date and time of day as a count of 100-nanosecond ticks since 0001-01-01 00:00, with
// its kind (UTC, local or unspecified), and the 64-bit binary form that persisted data uses: the
// ticks in the low 62 bits, the kind in the top two, local times stored by their UTC instant.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/DateTimeKind.h"

namespace Engine {

class DateTime {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;
    /// The last tick of 9999-12-31, the latest representable time.
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    /// 0001-01-01 00:00, unspecified kind.
    constexpr DateTime() = default;
    /// Throws std::out_of_range for ticks outside 0..MAX_TICKS.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// The given calendar day (years 1 to 9999) and time of day; throws std::out_of_range for a
    /// day or time that does not exist.
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 DateTimeKind kind = DateTimeKind::Unspecified);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }

    /// The binary form. A local time is converted to UTC with the machine's time zone; a UTC
    /// instant before year 1 wraps within the 62 tick bits, and `FromBinary` undoes that.
    int64_t ToBinary() const;
    /// The date-time a binary form describes, a local one converted back to this machine's local
    /// time; nothing when the ticks lie outside the representable range.
    static std::optional<DateTime> FromBinary(int64_t binary);

    bool operator==(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Engine
