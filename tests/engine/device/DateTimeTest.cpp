/*
 * Checks the conversion between Unix milliseconds and calendar fields, in UTC and in a fixed
 * Central European zone. Tests freeze the wall clock or fill in the fields by hand, then compare
 * the conversion in both directions. Clock and TZ are shared by the whole process, so the fixture
 * puts both back.
 */
#include "engine/device/DateTime.h"

#include "tests/engine/device/DeviceTestSupport.h"

#include <ctime>
#include <gtest/gtest.h>

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;

namespace {

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Central European rules, spelled out so that the test needs no zone database.
        env_.Set("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        ::tzset();
    }
    void TearDown() override {
        // An empty function takes the injected clock away again.
        DateTime::SetWallClock({});
        // Restored here and not left to the destructor, because tzset must run after TZ has its
        // old value.
        env_.Restore();
        ::tzset();
    }
    static void At(std::int64_t milliseconds) {
        // The value is captured by copy, so the clock stands still until it is set again.
        DateTime::SetWallClock([milliseconds] { return milliseconds; });
    }

    devicetest::EnvOverride env_;
};

TEST_F(DateTimeTest, NowReadsTheInjectedClockInBothZones) {
    At(1709642096789); // 2024-03-05 12:34:56.789 UTC, a Tuesday
    EXPECT_EQ(DateTime::UnixMilliseconds(), 1709642096789);
    EXPECT_EQ(DateTime::UnixSeconds(), 1709642096);

    const DateTime utc = DateTime::UtcNow();
    EXPECT_EQ(utc.year, 2024);
    EXPECT_EQ(utc.month, 3);
    EXPECT_EQ(utc.day, 5);
    EXPECT_EQ(utc.hour, 12);
    EXPECT_EQ(utc.minute, 34);
    EXPECT_EQ(utc.second, 56);
    EXPECT_EQ(utc.millisecond, 789);
    EXPECT_EQ(utc.dayOfWeek, DayOfWeek::Tuesday);

    // Summer time starts on the last Sunday of March, so 5 March is still one hour ahead of UTC.
    const DateTime local = DateTime::Now();
    EXPECT_EQ(local.hour, 13);
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ(local.ToUnixMilliseconds(), 1709642096789);
    EXPECT_EQ(utc.ToUnixMilliseconds(), 1709642096789);
}

TEST_F(DateTimeTest, LocalTimeOfDayBecomesTheInstantOfThatDay) {
    // The first number is 18:00 UTC and 5400000 ms adds an hour and a half: 19:30 UTC, or 21:30 at
    // two hours ahead.
    At(1719856800000 + 5400000); // 2024-07-01 21:30 local summer time
    DateTime reminder = DateTime::Now();
    reminder.hour = 20;
    reminder.minute = 0;
    reminder.second = 0;
    reminder.millisecond = 0;
    EXPECT_EQ(reminder.ToUnixMilliseconds(), 1719856800000); // 18:00 UTC

    // The offset must come from the date itself: in January 20:00 local is 19:00 UTC, while in
    // July it was 18:00.
    const DateTime winter{2024, 1, 15, 20, 0, 0, 0, DayOfWeek::Monday, DateTimeKind::Local};
    const DateTime winterUtc{2024, 1, 15, 19, 0, 0, 0, DayOfWeek::Monday, DateTimeKind::Utc};
    EXPECT_EQ(winter.ToUnixMilliseconds(), winterUtc.ToUnixMilliseconds());

    // Fields beyond their range roll over into the next day.
    DateTime late = reminder;
    // Hour 24 is the next midnight, four hours after 20:00.
    late.hour = 24;
    EXPECT_EQ(late.ToUnixMilliseconds(), 1719856800000 + 4 * 3600000);
}

TEST_F(DateTimeTest, InstantsBeforeTheEpochFloorToTheEarlierSecond) {
    // One millisecond before the epoch is 23:59:59.999 on 31 December 1969; rounding towards zero
    // would give second 0 and a negative millisecond.
    const DateTime t = DateTime::FromUnixMilliseconds(-1, DateTimeKind::Utc);
    EXPECT_EQ(t.year, 1969);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.millisecond, 999);
    EXPECT_EQ(t.ToUnixMilliseconds(), -1);
    At(-1);
    EXPECT_EQ(DateTime::UnixSeconds(), -1);
}

} // namespace
