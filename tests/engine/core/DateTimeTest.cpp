// Date-times and their binary form: calendar days map to the right tick counts, every kind
// survives a trip through the binary form, and local times are stored by their UTC instant.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

constexpr int64_t HOUR = DateTime::TICKS_PER_SECOND * 3'600;
constexpr uint64_t UTC_BITS = uint64_t(1) << 62;
constexpr uint64_t LOCAL_BITS = uint64_t(1) << 63;

/// Puts the process in a POSIX time zone for one test ("QMT-2" is two hours east of UTC), so local
/// conversions do not depend on the machine.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            _old = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> _old;
};

TEST(DateTimeTest, CalendarDaysGiveTheirTickCounts) {
    EXPECT_EQ(DateTime::FromCalendar(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromCalendar(2024, 2, 29, 12).Ticks(), DateTime::FromCalendar(2024, 2, 28).Ticks() + 36 * HOUR);
    EXPECT_EQ(DateTime::FromCalendar(9999, 12, 31, 23, 59, 59).Ticks(),
              DateTime::MAX_TICKS - (DateTime::TICKS_PER_SECOND - 1));
}

TEST(DateTimeTest, DaysAndTimesThatDoNotExistAreRefused) {
    const int bad[][6] = {{0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2023, 2, 29, 0, 0, 0},
                          {1900, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                          {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, -1}};
    for (const auto& d : bad) {
        EXPECT_THROW(DateTime::FromCalendar(d[0], d[1], d[2], d[3], d[4], d[5]), std::out_of_range)
            << d[0] << "-" << d[1] << "-" << d[2] << " " << d[3] << ":" << d[4] << ":" << d[5];
    }
    EXPECT_NO_THROW(DateTime::FromCalendar(2000, 2, 29));
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MAX_TICKS + 1), std::out_of_range);
}

TEST(DateTimeTest, TheBinaryFormKeepsTicksLowAndTheKindInTheTopBits) {
    const int64_t ticks = DateTime::FromCalendar(2024, 5, 1, 8, 30).Ticks();
    EXPECT_EQ(DateTime(ticks).ToBinary(), ticks);
    EXPECT_EQ(uint64_t(DateTime(ticks, DateTimeKind::Utc).ToBinary()), uint64_t(ticks) | UTC_BITS);
}

TEST(DateTimeTest, UnspecifiedAndUtcTimesSurviveTheBinaryForm) {
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc}) {
        for (int64_t ticks : {int64_t(0), int64_t(1), DateTime::FromCalendar(2031, 7, 9, 1, 2, 3).Ticks() + 4567,
                              DateTime::MAX_TICKS}) {
            const DateTime value(ticks, kind);
            EXPECT_EQ(DateTime::FromBinary(value.ToBinary()), value) << ticks;
        }
    }
}

TEST(DateTimeTest, LocalTimesAreStoredAsTheirUtcInstantAndComeBackLocal) {
    ScopedTimeZone zone("QMT-2"); // UTC+2 all year
    const DateTime noon = DateTime::FromCalendar(2024, 6, 1, 12, 0, 0, DateTimeKind::Local);
    const int64_t binary = noon.ToBinary();
    EXPECT_LT(binary, 0) << "the local flag is the sign bit";
    EXPECT_EQ(uint64_t(binary), uint64_t(noon.Ticks() - 2 * HOUR) | LOCAL_BITS);
    EXPECT_EQ(DateTime::FromBinary(binary), noon);
}

TEST(DateTimeTest, LocalTimesAtTheEdgesOfTheRangeSurviveTheBinaryForm) {
    const struct {
        const char* zone;
        DateTime local;
    } cases[] = {
        // Its UTC instant lies before year 1, so it wraps to the top of the tick bits.
        {"QMT-2", DateTime::FromCalendar(1, 1, 1, 0, 30, 0, DateTimeKind::Local)},
        // Its UTC instant lies after the last representable tick.
        {"QMT5", DateTime(DateTime::MAX_TICKS, DateTimeKind::Local)},
    };
    for (const auto& c : cases) {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(DateTime::FromBinary(c.local.ToBinary()), c.local) << c.zone;
    }
}

TEST(DateTimeTest, BinaryFormsOutsideTheRangeGiveNothing) {
    EXPECT_EQ(DateTime::FromBinary(DateTime::MAX_TICKS + 1), std::nullopt);
    EXPECT_EQ(DateTime::FromBinary(int64_t(uint64_t(DateTime::MAX_TICKS + 1) | UTC_BITS)), std::nullopt);
    EXPECT_EQ(DateTime::FromBinary(int64_t((uint64_t(1) << 62) - 1)), std::nullopt);
}

} // namespace
