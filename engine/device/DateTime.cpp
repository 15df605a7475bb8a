/*
 * Converts between Unix milliseconds and calendar fields with the C library's time functions. Now,
 * UtcNow and UnixSeconds all read UnixMilliseconds, which asks the replaceable clock first, so a
 * clock set by a test moves them together. That clock is process-wide state with no lock around
 * it.
 */
#include "engine/device/DateTime.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

DateTime::WallClock& Clock() {
    static DateTime::WallClock clock;
    return clock;
}

// Rounds down where plain division truncates toward zero, so a time before 1970 lands in the
// second that contains it: -1 ms gives second -1, not 0. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

} // namespace

std::int64_t DateTime::UnixMilliseconds() {
    if (Clock()) return Clock()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DateTime::UnixSeconds() {
    return FloorDiv(UnixMilliseconds(), 1000);
}

DateTime DateTime::Now() {
    return FromUnixMilliseconds(UnixMilliseconds(), DateTimeKind::Local);
}

DateTime DateTime::UtcNow() {
    return FromUnixMilliseconds(UnixMilliseconds(), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, DateTimeKind kind) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(milliseconds, 1000));
    std::tm parts{};
    if (kind == DateTimeKind::Local) {
        // localtime_r need not notice a changed TZ on its own.
        ::tzset();
        ::localtime_r(&seconds, &parts);
    } else {
        ::gmtime_r(&seconds, &parts);
    }
    DateTime result;
    result.year = parts.tm_year + 1900;
    result.month = parts.tm_mon + 1;
    result.day = parts.tm_mday;
    result.hour = parts.tm_hour;
    result.minute = parts.tm_min;
    result.second = parts.tm_sec;
    // Because the seconds were rounded down, this stays in 0 to 999: -1 ms gives -1 + 1000 = 999.
    result.millisecond = static_cast<int>(milliseconds - std::int64_t{seconds} * 1000);
    result.dayOfWeek = static_cast<DayOfWeek>(parts.tm_wday);
    result.kind = kind;
    return result;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1; // let the zone's rules decide summer time
    const std::time_t seconds =
        kind == DateTimeKind::Local ? std::mktime(&parts) : ::timegm(&parts);
    // Milliseconds are added after the calendar conversion, so a value outside 0 to 999 just
    // shifts the instant.
    return std::int64_t{seconds} * 1000 + millisecond;
}

void DateTime::SetWallClock(WallClock clock) {
    Clock() = std::move(clock);
}

} // namespace engine
