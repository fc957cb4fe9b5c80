#include "engine/core/DateTime.h"

#include <ctime>
#include <stdexcept>

namespace Engine {

namespace {

constexpr int KIND_SHIFT = 62;
constexpr uint64_t TICKS_MASK = (uint64_t(1) << KIND_SHIFT) - 1;
/// Bit 63: the binary form of a local time. Bit 62 on its own marks UTC.
constexpr uint64_t LOCAL_FLAG = uint64_t(1) << 63;
/// One more than the largest value the 62 tick bits hold.
constexpr int64_t TICKS_CEILING = int64_t(1) << KIND_SHIFT;
/// 1970-01-01 00:00 in ticks.
constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

/// Days from 0001-01-01 to the first day of `year`.
int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

/// Seconds east of UTC of this machine's time zone at the UTC instant `utcTicks`; 0 where the C
/// library cannot tell.
int64_t LocalOffsetTicksAtUtc(int64_t utcTicks) {
    const int64_t seconds = (utcTicks - UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        return 0;
    }
    return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TICKS_PER_SECOND;
}

/// The offset that applies to the local wall-clock time `localTicks`: the offset at the instant
/// found by first assuming the offset of `localTicks` read as UTC. This settles every time but
/// those inside a daylight-saving change, where either neighbouring offset is a fair answer.
int64_t LocalOffsetTicksAtLocal(int64_t localTicks) {
    return LocalOffsetTicksAtUtc(localTicks - LocalOffsetTicksAtUtc(localTicks));
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MAX_TICKS) {
        throw std::out_of_range("date-time ticks");
    }
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::out_of_range("calendar date-time");
    }
    int64_t days = DaysBeforeYear(year) + day - 1;
    for (int m = 1; m < month; ++m) {
        days += DaysInMonth(year, m);
    }
    const int64_t seconds = days * 86'400 + hour * 3'600 + minute * 60 + second;
    return DateTime(seconds * TICKS_PER_SECOND, kind);
}

int64_t DateTime::ToBinary() const {
    if (_kind != DateTimeKind::Local) {
        return static_cast<int64_t>(static_cast<uint64_t>(_ticks) | (uint64_t(_kind) << KIND_SHIFT));
    }
    int64_t utc = _ticks - LocalOffsetTicksAtLocal(_ticks);
    if (utc < 0) {
        utc += TICKS_CEILING;
    }
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | LOCAL_FLAG);
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    const uint64_t bits = static_cast<uint64_t>(binary);
    int64_t ticks = static_cast<int64_t>(bits & TICKS_MASK);
    DateTimeKind kind = static_cast<DateTimeKind>(bits >> KIND_SHIFT);
    if (bits & LOCAL_FLAG) {
        // A UTC instant within a day before year 1 was wrapped to the top of the tick range.
        if (ticks > TICKS_CEILING - TICKS_PER_DAY) {
            ticks -= TICKS_CEILING;
        }
        ticks += LocalOffsetTicksAtUtc(ticks);
        kind = DateTimeKind::Local;
    }
    if (ticks < 0 || ticks > MAX_TICKS) {
        return std::nullopt;
    }
    return DateTime(ticks, kind);
}

} // namespace Engine
