/*
 * Checks calendar dates, time spans and the clock that game code uses for the current time. Dates
 * are held as ticks of 100 ns counted from 0001-01-01, and the tests go both ways: from parts to
 * ticks, and from ticks, text or binary form back to parts. Arithmetic, rounding and rejected
 * input are covered at the edges of the calendar. The clock is static and frozen unless a test
 * moves it, so the fixture resets it after each test.
 */
#include "Platform/Engine/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

class DateTimeTest : public ::testing::Test {
protected:
    // Time and UTC offset are shared static state; without this, a test that sets them would
    // change the dates seen by later ones.
    void TearDown() override { Clock::Reset(); }
};

TEST_F(DateTimeTest, KnownDatesHaveKnownTicks)
{
    struct Case {
        DateTime date;
        std::int64_t ticks;
    };
    // Day counts can be checked by hand: 1 March 2000 is 31 + 29 = 60 days into the year, and 2000
    // has 366 days. In the 1970 row 1.25 s adds 12'500'000 ticks. The last row stops 9'999 ticks
    // short of the maximum because parts go down to milliseconds only, and one millisecond is
    // 10'000 ticks.
    const Case cases[] = {
        {DateTime(1, 1, 1), 0},
        {DateTime(1970, 1, 1), 621'355'968'000'000'000},
        {DateTime(2000, 1, 1), 630'822'816'000'000'000},
        {DateTime(2000, 3, 1), 630'822'816'000'000'000 + 60 * TimeSpan::TicksPerDay},
        {DateTime(2001, 1, 1), 630'822'816'000'000'000 + 366 * TimeSpan::TicksPerDay},
        {DateTime(1970, 1, 1, 0, 0, 1, 250), 621'355'968'012'500'000},
        {DateTime(9999, 12, 31, 23, 59, 59, 999), DateTime::MaxTicks - 9'999},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.ticks, c.date.Ticks()) << c.date.ToString();
    }
    EXPECT_EQ(DateTime::MaxTicks, DateTime::MaxValue.Ticks());
    // The text form leaves out the fraction of a second, so the very last tick prints as a whole
    // second.
    EXPECT_EQ("9999-12-31 23:59:59", DateTime::MaxValue.ToString());
    EXPECT_EQ("0001-01-01 00:00:00", DateTime::MinValue.ToString());
}

TEST_F(DateTimeTest, PartsComeBackFromTicks)
{
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The rows sit where calendar arithmetic tends to slip. The last days of 2000 and 2400 close a
    // 400-year cycle, where plain division by the length of a century yields one century too many.
    // 1900 is divisible by 4 yet has 365 days.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 23, 59, 59, 999, DayOfWeek::Tuesday, 60},
        {2000, 12, 31, 12, 0, 0, 0, DayOfWeek::Sunday, 366},
        {1900, 12, 31, 1, 2, 3, 4, DayOfWeek::Monday, 365},
        {2024, 2, 29, 8, 30, 0, 0, DayOfWeek::Thursday, 60},
        {2026, 1, 1, 12, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2400, 12, 31, 0, 0, 0, 0, DayOfWeek::Sunday, 366},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        const DateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        // Going through the tick count makes sure that the parts are worked out from ticks and not
        // just handed back from the constructor's arguments.
        const DateTime d = DateTime::FromTicks(built.Ticks());
        EXPECT_EQ(c.year, d.Year());
        EXPECT_EQ(c.month, d.Month());
        EXPECT_EQ(c.day, d.Day());
        EXPECT_EQ(c.hour, d.Hour());
        EXPECT_EQ(c.minute, d.Minute());
        EXPECT_EQ(c.second, d.Second());
        EXPECT_EQ(c.millisecond, d.Millisecond());
        EXPECT_EQ(c.dayOfWeek, d.DayOfWeek()) << d.ToString();
        EXPECT_EQ(c.dayOfYear, d.DayOfYear()) << d.ToString();
    }
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths)
{
    struct Case {
        int year;
        bool leap;
    };
    // Century years are leap years only when 400 divides them: 1900 and 2100 are not, 2000 and
    // 2400 are.
    const Case cases[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}, {2400, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.leap, DateTime::IsLeapYear(c.year)) << c.year;
        EXPECT_EQ(c.leap ? 29 : 28, DateTime::DaysInMonth(c.year, 2)) << c.year;
    }
    EXPECT_EQ(31, DateTime::DaysInMonth(2023, 12));
    EXPECT_EQ(30, DateTime::DaysInMonth(2023, 4));
}

TEST_F(DateTimeTest, ImpossibleDatesThrow)
{
    // Parts out of range throw and do not roll over: 29 February 2023 does not become 1 March, and
    // hour 24 does not become the next day.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // Ticks are bounded at both ends, from 0 to MaxTicks, and arithmetic that leaves the range
    // throws as the constructor does.
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
}

TEST_F(DateTimeTest, ArithmeticRoundsToMillisecondsAndCrossesCalendarEdges)
{
    const DateTime newYearsEve(1999, 12, 31, 23, 59, 59);
    EXPECT_EQ("2000-01-01 00:00:00", newYearsEve.AddSeconds(1).ToString());
    // 2000 is a leap year, so two days after 28 February pass through the 29th and land on 1
    // March.
    EXPECT_EQ("2000-03-01 00:00:00", DateTime(2000, 2, 28).AddDays(2).ToString());
    // Adding months or years keeps the day where it can and otherwise takes the last day of the
    // target month: 31 January becomes 29 February in 2024, and 29 February 2024 becomes 28
    // February in 2023.
    EXPECT_EQ("2024-02-29 00:00:00", DateTime(2024, 1, 31).AddMonths(1).ToString());
    EXPECT_EQ("2023-02-28 00:00:00", DateTime(2024, 2, 29).AddYears(-1).ToString());
    EXPECT_EQ("2023-11-30 00:00:00", DateTime(2024, 1, 30).AddMonths(-2).ToString());
    // Seconds are rounded to whole milliseconds before they are added: 1234.4 ms gives 1234, and
    // 1234.5 ms goes up to 1235. Finer steps need AddTicks.
    EXPECT_EQ(1'234 * TimeSpan::TicksPerMillisecond, DateTime().AddSeconds(1.2344).Ticks());
    EXPECT_EQ(1'235 * TimeSpan::TicksPerMillisecond, DateTime().AddSeconds(1.2345).Ticks());
    EXPECT_EQ(90.5, (DateTime(2024, 1, 1, 0, 1, 30, 500) - DateTime(2024, 1, 1)).TotalSeconds());
    EXPECT_TRUE(DateTime(2024, 1, 1) < DateTime(2024, 1, 1, 0, 0, 1));
    // Equality looks at the ticks alone, so a UTC and a local date with the same parts are equal
    // even though they may name different instants.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
}

TEST_F(DateTimeTest, TimeSpanPartsAndText)
{
    struct Case {
        TimeSpan span;
        std::string text;
        int days, hours, minutes, seconds;
    };
    // Three arguments are hours, minutes and seconds; five start with days and end with
    // milliseconds. Text shows days and the seven-digit fraction only when they are not zero. A
    // negative span has one sign in front of its text, but its parts each carry their own: -90 s
    // is -1 minute and -30 seconds. The 0.0005 s row is half a millisecond, rounded up to one.
    const Case cases[] = {
        {TimeSpan(1, 2, 3), "01:02:03", 0, 1, 2, 3},
        {TimeSpan(2, 3, 4, 5, 600), "2.03:04:05.6000000", 2, 3, 4, 5},
        {-TimeSpan(0, 0, 90), "-00:01:30", 0, 0, -1, -30},
        {TimeSpan::FromSeconds(0.0005), "00:00:00.0010000", 0, 0, 0, 0},
        {TimeSpan::Zero(), "00:00:00", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.span.ToString());
        EXPECT_EQ(c.days, c.span.Days()) << c.text;
        EXPECT_EQ(c.hours, c.span.Hours()) << c.text;
        EXPECT_EQ(c.minutes, c.span.Minutes()) << c.text;
        EXPECT_EQ(c.seconds, c.span.Seconds()) << c.text;
    }
    EXPECT_EQ(1.5, TimeSpan::FromMinutes(1.5).TotalMinutes());
    // A span too large for its tick count throws overflow_error, a different type from the
    // out_of_range used for dates.
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::overflow_error);
}

TEST_F(DateTimeTest, ParsesItsOwnFormsOnly)
{
    struct Case {
        const char* text;
        bool ok;
        std::int64_t ticks;
        DateTimeKind kind;
    };
    const std::int64_t y2k = DateTime(2000, 1, 1).Ticks();
    // The fraction may have any of the lengths shown, but digits beyond the seventh are cut, not
    // rounded: .123456789 gives 1'234'567 ticks. A trailing Z marks the result as UTC. Rejected
    // rows include a day that does not exist, a one-digit month, a time without seconds and a
    // trailing space.
    const Case cases[] = {
        {"2000-01-01", true, y2k, DateTimeKind::Unspecified},
        {"2000-01-01 00:00:01", true, y2k + TimeSpan::TicksPerSecond, DateTimeKind::Unspecified},
        {"2000-01-01T00:00:00.25Z", true, y2k + TimeSpan::TicksPerSecond / 4, DateTimeKind::Utc},
        {"2000-01-01T00:00:00.123456789", true, y2k + 1'234'567, DateTimeKind::Unspecified},
        {"2000-02-30", false, 0, DateTimeKind::Unspecified},
        {"2000-1-01", false, 0, DateTimeKind::Unspecified},
        {"2000-01-01 00:00", false, 0, DateTimeKind::Unspecified},
        {"2000-01-01 00:00:00 ", false, 0, DateTimeKind::Unspecified},
        {"01/01/2000", false, 0, DateTimeKind::Unspecified},
        {"", false, 0, DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        DateTime parsed;
        EXPECT_EQ(c.ok, DateTime::TryParse(c.text, parsed)) << c.text;
        // Ticks and kind are compared only after a successful parse; the values in the failing
        // rows are fillers.
        if (c.ok) {
            EXPECT_EQ(c.ticks, parsed.Ticks()) << c.text;
            EXPECT_EQ(c.kind, parsed.Kind()) << c.text;
        }
    }
    DateTime back;
    // The sample has no fraction of a second, since ToString would drop it and the round trip
    // would not come back equal.
    const DateTime sample(2031, 7, 9, 18, 5, 44);
    ASSERT_TRUE(DateTime::TryParse(sample.ToString(), back));
    EXPECT_EQ(sample, back);
}

TEST_F(DateTimeTest, BinaryFormKeepsKindAndInstant)
{
    // The offset must not be zero here, or a local time and its UTC form would have the same ticks
    // and a missing conversion would go unnoticed.
    Clock::SetUtcOffset(TimeSpan(2, 0, 0));
    const DateTime values[] = {
        DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc),
        DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Local),
        DateTime(2024, 5, 6, 7, 8, 9),
        DateTime(1, 1, 1, 0, 30, 0, DateTimeKind::Local),
    };
    // The last value is the hard one: 00:30 local at +2 hours lies 1.5 hours before tick 0 in UTC,
    // yet it must come back unchanged.
    for (const auto& v : values) {
        const DateTime back = DateTime::FromBinary(v.ToBinary());
        EXPECT_EQ(v.Ticks(), back.Ticks()) << v.ToString();
        EXPECT_EQ(v.Kind(), back.Kind()) << v.ToString();
    }
    // A local time is stored as its UTC ticks, with the kind in the top two bits. The mask clears
    // those bits, so what remains reads as the plain UTC time: 07:08:09 at +2 hours is 05:08:09.
    EXPECT_EQ(DateTime(2024, 5, 6, 5, 8, 9).Ticks(),
              DateTime::FromBinary(values[1].ToBinary() & 0x3FFFFFFFFFFFFFFF).Ticks());
}

TEST_F(DateTimeTest, ClockIsFrozenAtADeterministicTimeByDefault)
{
    EXPECT_EQ("2026-01-01 12:00:00", Clock::Now().ToString());
    EXPECT_EQ(DateTimeKind::Local, Clock::Now().Kind());
    EXPECT_EQ(DateTimeKind::Utc, Clock::UtcNow().Kind());
    // The default offset is zero, so local and UTC time share their ticks and differ only in kind.
    EXPECT_EQ(Clock::Now().Ticks(), Clock::UtcNow().Ticks());
    EXPECT_EQ(Clock::Now(), Clock::Now());
    EXPECT_EQ(DateTime(2026, 1, 1), DateTime::Today());
    EXPECT_FALSE(Clock::usesSystemClock());
}

TEST_F(DateTimeTest, ClockCanBeSetAdvancedAndOffset)
{
    Clock::SetUtcOffset(TimeSpan(-5, 0, 0));
    // The kind of the date decides how it is read. As local time at -5 hours, 08:00 means 13:00
    // UTC; the same 08:00 given as UTC further down means 03:00 local.
    Clock::SetNow(DateTime(2025, 6, 1, 8, 0, 0, DateTimeKind::Local));
    EXPECT_EQ("2025-06-01 13:00:00", Clock::UtcNow().ToString());

    // 08:00 plus 20 hours passes midnight, so the date has to move as well as the hour.
    Clock::Advance(TimeSpan::FromHours(20));
    EXPECT_EQ("2025-06-02 04:00:00", Clock::Now().ToString());
    EXPECT_EQ("2025-06-02 09:00:00", Clock::Now().ToUniversalTime().ToString());

    Clock::SetNow(DateTime(2025, 6, 1, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ("2025-06-01 03:00:00", DateTime::Now().ToString());

    // Reset clears the offset along with the time; a leftover offset would shift the local time
    // away from 12:00.
    Clock::Reset();
    EXPECT_EQ("2026-01-01 12:00:00", Clock::Now().ToString());
    EXPECT_EQ(TimeSpan::Zero(), Clock::UtcOffset());
}

} // namespace
} // namespace Engine
