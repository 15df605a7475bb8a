#pragma once

#include <cstdint>
#include <functional>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

enum class DateTimeKind { Local, Utc };

// A calendar date and time of day, in the device's time zone (unless marked UTC). Every "now" comes
// from one wall clock (Unix milliseconds) that tests can replace.
struct DateTime {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    DayOfWeek dayOfWeek = DayOfWeek::Thursday;
    DateTimeKind kind = DateTimeKind::Local;

    static DateTime Now();
    static DateTime UtcNow();
    static std::int64_t UnixSeconds();
    static std::int64_t UnixMilliseconds();

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds,
                                         DateTimeKind kind = DateTimeKind::Local);

    // The instant this date and time names. A local one is read in the device's time zone, as
    // notification times are; fields out of range roll over (hour 24 is the next day's 0:00),
    // and dayOfWeek is ignored.
    std::int64_t ToUnixMilliseconds() const;

    using WallClock = std::function<std::int64_t()>;
    // An empty clock restores the system's.
    static void SetWallClock(WallClock clock);
};

} // namespace engine
