/*
 * Implements calendar dates, time spans and a clock that can be frozen, all counted in ticks of
 * 100 nanoseconds. A date is a tick count from 0001-01-01 plus a kind; calendar fields are worked
 * out from the ticks on demand, and arithmetic goes back through range-checked ticks. Local and
 * UTC conversions ask the clock for its offset. The clock's settings are one process-wide state
 * behind a mutex, and it starts frozen at a fixed moment until it is told to follow the system.
 */
#include "Platform/Engine/DateTime.h"

#include "Platform/Engine/TextForm.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace Engine {

namespace {

// Entry m holds the days before month m + 1, so neighbouring entries differ by a month's length:
// March is 90 - 59 = 31. The extra last entry gives December its end.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Leap days are included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;
// Ticks from 0001-01-01 to 1970-01-01, which is 719162 days.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

// In the binary form the top two bits carry the kind and the low 62 bits the ticks. TicksCeiling
// is 2^62, one past the largest value the mask can hold.
constexpr std::uint64_t KindUtcBit = 0x4000000000000000ULL;
constexpr std::uint64_t KindLocalBit = 0x8000000000000000ULL;
constexpr std::uint64_t TicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr std::int64_t TicksCeiling = 0x4000000000000000LL;

std::int64_t CheckedTicks(std::int64_t ticks)
{
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
        throw std::out_of_range("DateTime ticks out of range");
    }
    return ticks;
}

// The runtime's rounding: a scaled double becomes whole milliseconds, half away from zero.
std::int64_t RoundedTicks(double value, double millisecondsPerUnit)
{
    // NaN has to be caught first: it fails both comparisons below and would reach the integer
    // cast, where the result is undefined.
    if (std::isnan(value)) {
        throw std::invalid_argument("time value is NaN");
    }
    // The cast below truncates toward zero, so adding a half with the value's own sign rounds: 1.5
    // ms becomes 2.0 and gives 2, -1.5 becomes -2.0 and gives -2.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0.0 ? 0.5 : -0.5);
    constexpr double limit =
        static_cast<double>(std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond);
    // Keeps the final multiplication by ticks per millisecond within 64 bits.
    if (milliseconds > limit || milliseconds < -limit) {
        throw std::overflow_error("time value too large");
    }
    return static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond;
}

constexpr std::int64_t DefaultLocalTicks()
{
    // 2026-01-01 12:00:00: 2025 whole years of days plus noon.
    constexpr std::int64_t y = 2025;
    return (y * 365 + y / 4 - y / 100 + y / 400) * TimeSpan::TicksPerDay + 12 * TimeSpan::TicksPerHour;
}

// UTC time is a base plus advancedTicks, where the base is the system clock or frozenUtcTicks
// depending on `system`. offsetTicks counts only while frozen. The mutex guards all the other
// fields.
struct ClockState {
    std::mutex mutex;
    bool system = false;
    std::int64_t frozenUtcTicks = DefaultLocalTicks();
    std::int64_t advancedTicks = 0;
    std::int64_t offsetTicks = 0;
};

ClockState& ClockSetting()
{
    static ClockState state;
    return state;
}

std::int64_t SystemUtcTicks()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks +
           std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since).count();
}

// The system's offset from UTC in force at this moment, daylight saving included; tm_gmtoff is in
// seconds, positive east of Greenwich.
std::int64_t SystemOffsetTicks()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// Reads exactly `digits` decimal digits. On failure `pos` and `out` keep their values, and a
// shorter number such as "7" where two digits are due is refused.
bool ReadNumber(const std::string& text, std::size_t& pos, int digits, int& out)
{
    if (pos + static_cast<std::size_t>(digits) > text.size()) {
        return false;
    }
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(digits);
    out = value;
    return true;
}

// Steps past `c` only when it is the next character; at the end of the text it fails.
bool Expect(const std::string& text, std::size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c) {
        return false;
    }
    ++pos;
    return true;
}

} // namespace

namespace {
constexpr auto DateTimeKindNames = Engine::NamesOf<DateTimeKind>(
    {{DateTimeKind::Unspecified, "Unspecified"}, {DateTimeKind::Utc, "Utc"}, {DateTimeKind::Local, "Local"}});
} // namespace

std::string ToString(DateTimeKind kind) { return Engine::TextForm::Enum(DateTimeKindNames, kind, "Unspecified"); }

std::string ToString(DayOfWeek day)
{
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const int index = static_cast<int>(day);
    // A value outside the enum falls back to "Sunday" and never indexes past the table.
    return index >= 0 && index < 7 ? names[index] : "Sunday";
}

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Parts may exceed their usual range or be negative, since they are simply summed: 1 hour and 90
// minutes give 9000 seconds, or 2:30:00. The casts make the products 64-bit, as days * 86400 would
// soon overflow an int.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(((static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
               static_cast<std::int64_t>(minutes) * 60 + seconds) *
                  1000 +
              milliseconds) *
             TicksPerMillisecond)
{}

// The second argument is the number of milliseconds in the unit. Everything passes through whole
// milliseconds, so FromSeconds(0.0004) is zero.
TimeSpan TimeSpan::FromMilliseconds(double value) { return TimeSpan(RoundedTicks(value, 1.0)); }
TimeSpan TimeSpan::FromSeconds(double value) { return TimeSpan(RoundedTicks(value, 1000.0)); }
TimeSpan TimeSpan::FromMinutes(double value) { return TimeSpan(RoundedTicks(value, 60'000.0)); }
TimeSpan TimeSpan::FromHours(double value) { return TimeSpan(RoundedTicks(value, 3'600'000.0)); }
TimeSpan TimeSpan::FromDays(double value) { return TimeSpan(RoundedTicks(value, 86'400'000.0)); }

// Prints [-][days.]hh:mm:ss[.fraction], leaving out days and fraction when they are zero: 36 and a
// half hours print as "1.12:30:00". `n` tracks the length written so far; the longest text is 26
// characters, well within the buffer.
std::string TimeSpan::ToString() const
{
    const bool negative = ticks_ < 0;
    // The magnitude as unsigned, so the most negative span prints too.
    const std::uint64_t t = negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = t / TicksPerDay;
    const std::uint64_t fraction = t % TicksPerSecond;
    char buffer[64];
    int n = std::snprintf(buffer, sizeof(buffer), "%s", negative ? "-" : "");
    if (days > 0) {
        n += std::snprintf(buffer + n, sizeof(buffer) - static_cast<std::size_t>(n), "%llu.",
                           static_cast<unsigned long long>(days));
    }
    n += std::snprintf(buffer + n, sizeof(buffer) - static_cast<std::size_t>(n), "%02llu:%02llu:%02llu",
                       static_cast<unsigned long long>(t / TicksPerHour % 24),
                       static_cast<unsigned long long>(t / TicksPerMinute % 60),
                       static_cast<unsigned long long>(t / TicksPerSecond % 60));
    if (fraction > 0) {
        // The fraction is a tick count, so it needs all seven digits with leading zeros: half a
        // second is 5000000 ticks and prints ".5000000".
        std::snprintf(buffer + n, sizeof(buffer) - static_cast<std::size_t>(n), ".%07llu",
                      static_cast<unsigned long long>(fraction));
    }
    return buffer;
}

// Century years are leap only when divisible by 400: 2000 is, 1900 is not. The year check here
// also serves DaysInMonth and DateToTicks.
bool DateTime::IsLeapYear(int year)
{
    if (year < 1 || year > 9999) {
        throw std::out_of_range("year out of range");
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month)
{
    // The month indexes the table below, so it must be checked before use.
    if (month < 1 || month > 12) {
        throw std::out_of_range("month out of range");
    }
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

std::int64_t DateTime::DateToTicks(int year, int month, int day)
{
    // DaysInMonth throws for a bad year or month, so this one test validates the whole date before
    // the table is read.
    if (day < 1 || day > DaysInMonth(year, month)) {
        throw std::out_of_range("day out of range");
    }
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    const std::int64_t y = year - 1;
    // Days in the whole years before this one, then in the earlier months, then in this month.
    // 2024-03-01 gives 738885 + 60 + 0 = 738945, and 0001-01-01 gives 0.
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t DateTime::TimeToTicks(int hour, int minute, int second)
{
    // Hour 24 and a leap second of 60 are refused.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::out_of_range("time of day out of range");
    }
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : ticks_(DateToTicks(year, month, day)), kind_(kind)
{}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind)
{}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind)
{
    // Staying below 1000 means the addition can't carry into the next second, so the result needs
    // no further range check.
    if (millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("millisecond out of range");
    }
    ticks_ += millisecond * TimeSpan::TicksPerMillisecond;
}

// The entry point for raw ticks from outside. Members that call the three-argument constructor
// directly have already bounded their value.
DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) { return DateTime(CheckedTicks(ticks), kind, 0); }

DateTime DateTime::Now() { return Clock::Now(); }
DateTime DateTime::UtcNow() { return Clock::UtcNow(); }
DateTime DateTime::Today() { return Clock::Now().Date(); }

// Splits the day number into 400, 100, 4 and 1-year cycles, then finds the month. For 2024-12-31,
// day 739250, the cycles are 5, 0, 5 and 3 after the correction below, leaving day 365 of the year
// 2000 + 20 + 3 + 1 = 2024, which is December 31.
void DateTime::Civil(int& year, int& month, int& day) const
{
    std::int64_t n = ticks_ / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    if (y100 == 4) {
        y100 = 3; // the last day of a 400-year cycle
    }
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    // A four-year cycle has 1461 days, so its last one, 1460, divides to 4; without the correction
    // December 31 of a leap year would land in the next year.
    if (y1 == 4) {
        y1 = 3; // the last day of a leap year
    }
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // y1 == 3 marks a year divisible by 4 and y4 == 24 the last such year of a century, which is
    // leap only in the fourth century of the cycle. 1900 has y4 == 24 and y100 == 2, so it is a
    // common year.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DaysToMonth366 : DaysToMonth365;
    // Dividing by 32 guesses the month, and since no month exceeds 31 days the guess is never too
    // late. Day 59 of a common year guesses February, and the loop moves it on to March.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= days[m]) {
        ++m;
    }
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

int DateTime::Year() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return d;
}

// Sunday is 0 in the enum, hence the + 1: day 0 gives 1, Monday, and 2026-01-01, day 739616, gives
// 4, Thursday. The type is written in full because this method's name hides it.
DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<::Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

// Counts from 1, so 2024-03-01 is 60 + 1 = 61.
int DateTime::DayOfYear() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return (IsLeapYear(y) ? DaysToMonth366 : DaysToMonth365)[m - 1] + d;
}

// Ticks are never negative, so the remainder is the time of day, and removing it gives midnight
// with the same kind.
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0); }

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    // Compares with the room left at each end instead of adding first, because a huge argument
    // could overflow the sum before it was tested.
    if (ticks > MaxTicks - ticks_ || ticks < MinTicks - ticks_) {
        throw std::out_of_range("DateTime result out of range");
    }
    return DateTime(ticks_ + ticks, kind_, 0);
}

// These round to whole milliseconds before adding; use AddTicks for finer steps. A day here is
// exactly 24 hours.
DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(RoundedTicks(value, 1.0)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(RoundedTicks(value, 1000.0)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(RoundedTicks(value, 60'000.0)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(RoundedTicks(value, 3'600'000.0)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(RoundedTicks(value, 86'400'000.0)); }

DateTime DateTime::AddMonths(int months) const
{
    // Ten thousand years either way is more than the calendar spans, and the limit keeps the int
    // sums below from overflowing.
    if (months < -120000 || months > 120000) {
        throw std::out_of_range("months out of range");
    }
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    // Months counted from January of year y; a negative value falls in an earlier year.
    const int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // C++ division truncates toward zero, so negative counts need shifted formulas. One month
        // before January has i = -1, giving month 12 and year - 1; i = -12 gives month 1 and year
        // - 1; i = -13 gives month 12 and year - 2.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) {
        throw std::out_of_range("DateTime result out of range");
    }
    // A day the target month lacks becomes its last day: January 31, 2024 plus one month is
    // February 29. The time of day is carried over.
    d = std::min(d, DaysInMonth(y, m));
    return DateTime(DateToTicks(y, m, d) + ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}

// An Unspecified time is taken as UTC here, whereas ToUniversalTime takes it as local. Results
// past either end of the calendar are clamped and don't throw.
DateTime DateTime::ToLocalTime() const
{
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    const std::int64_t t = std::clamp(ticks_ + Clock::UtcOffset().Ticks(), MinTicks, MaxTicks);
    return DateTime(t, DateTimeKind::Local, 0);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    const std::int64_t t = std::clamp(ticks_ - Clock::UtcOffset().Ticks(), MinTicks, MaxTicks);
    return DateTime(t, DateTimeKind::Utc, 0);
}

std::int64_t DateTime::ToBinary() const
{
    switch (kind_) {
    case DateTimeKind::Utc: return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | KindUtcBit);
    case DateTimeKind::Local: {
        // A local time is stored as its UTC moment, so reading it back under another offset gives
        // the same moment in that local time.
        std::int64_t t = ticks_ - Clock::UtcOffset().Ticks();
        // Close to year 1 a positive offset makes the UTC ticks negative. Adding 2^62 wraps them
        // to the top of the 62-bit field, leaving the kind bits free.
        if (t < 0) {
            t += TicksCeiling;
        }
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(t) | KindLocalBit);
    }
    case DateTimeKind::Unspecified: break;
    }
    return ticks_;
}

DateTime DateTime::FromBinary(std::int64_t data)
{
    const auto bits = static_cast<std::uint64_t>(data);
    std::int64_t t = static_cast<std::int64_t>(bits & TicksMask);
    // Tested before the UTC bit, so data with both bits set reads as Local.
    if ((bits & KindLocalBit) != 0) {
        // Undoes the wrap made by ToBinary: values within a day of the ceiling stand for small
        // negative ticks. This relies on offsets of less than a day.
        if (t > TicksCeiling - TimeSpan::TicksPerDay) {
            t -= TicksCeiling;
        }
        t = std::clamp(t + Clock::UtcOffset().Ticks(), MinTicks, MaxTicks);
        return DateTime(t, DateTimeKind::Local, 0);
    }
    const DateTimeKind kind = (bits & KindUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    // Unlike the local branch, which clamps, this throws when the ticks lie outside the calendar.
    return FromTicks(t, kind);
}

// Leaves out the kind and any part of a second, so parsing the text gives an Unspecified time in
// whole seconds.
std::string DateTime::ToString() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    return buffer;
}

// Takes yyyy-mm-dd, optionally followed by a space or 'T' and hh:mm:ss, then an optional fraction
// and 'Z'. The whole text must match, and `result` is left alone on failure.
bool DateTime::TryParse(const std::string& text, DateTime& result)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, day)) {
        return false;
    }
    std::int64_t fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T') {
            return false;
        }
        ++pos;
        if (!ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, minute) ||
            !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, second)) {
            return false;
        }
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            std::int64_t scale = TimeSpan::TicksPerSecond;
            const std::size_t start = pos;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                // Each digit is worth a tenth of the one before: ".25" gives 2 * 1000000 + 5 *
                // 100000 = 2500000 ticks. Digits after the seventh are read but add nothing.
                if (scale > 1) {
                    scale /= 10;
                    fraction += (text[pos] - '0') * scale;
                }
                ++pos;
            }
            // A point with no digits after it is an error.
            if (pos == start) {
                return false;
            }
        }
        if (pos < text.size() && text[pos] == 'Z') {
            kind = DateTimeKind::Utc;
            ++pos;
        }
        // Anything left over fails the parse, including a numeric zone such as "+02:00".
        if (pos != text.size()) {
            return false;
        }
    }
    // The reads above check only the shape. Text like "2025-02-30" gets this far, and the
    // constructor's range error becomes a plain false.
    try {
        result = DateTime(year, month, day, hour, minute, second, kind).AddTicks(fraction);
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

DateTime Clock::Now()
{
    // UtcNow and UtcOffset each take the mutex, which is not recursive, so this method must not
    // hold it around them.
    const DateTime utc = UtcNow();
    return DateTime::FromTicks(std::clamp(utc.Ticks() + UtcOffset().Ticks(), DateTime::MinTicks, DateTime::MaxTicks),
                               DateTimeKind::Local);
}

DateTime Clock::UtcNow()
{
    ClockState& s = ClockSetting();
    std::lock_guard lock(s.mutex);
    const std::int64_t base = s.system ? SystemUtcTicks() : s.frozenUtcTicks;
    // Clamped because large advances could pass the end of the calendar, where FromTicks would
    // throw.
    return DateTime::FromTicks(std::clamp(base + s.advancedTicks, DateTime::MinTicks, DateTime::MaxTicks),
                               DateTimeKind::Utc);
}

TimeSpan Clock::UtcOffset()
{
    ClockState& s = ClockSetting();
    std::lock_guard lock(s.mutex);
    return TimeSpan(s.system ? SystemOffsetTicks() : s.offsetTicks);
}

// Moves local time only; UTC stays put. While the system clock is in use the value is stored but
// has no effect.
void Clock::SetUtcOffset(TimeSpan offset)
{
    ClockState& s = ClockSetting();
    std::lock_guard lock(s.mutex);
    s.offsetTicks = offset.Ticks();
}

void Clock::SetNow(DateTime now)
{
    ClockState& s = ClockSetting();
    std::lock_guard lock(s.mutex);
    s.system = false;
    s.advancedTicks = 0;
    // Any kind but Utc is read as local under the offset set so far, so set the offset first. With
    // two hours, noon is stored as 10:00 UTC and Now gives noon; raising the offset to three hours
    // afterwards makes Now give 13:00. The field is read directly because UtcOffset would lock the
    // mutex again.
    s.frozenUtcTicks = now.Kind() == DateTimeKind::Utc ? now.Ticks() : now.Ticks() - s.offsetTicks;
}

// Steps add up, and a negative one moves back. The sum applies to the frozen and the system clock
// alike, until SetNow, UseSystemClock or Reset clears it.
void Clock::Advance(TimeSpan delta)
{
    ClockState& s = ClockSetting();
    std::lock_guard lock(s.mutex);
    s.advancedTicks += delta.Ticks();
}

void Clock::UseSystemClock()
{
    ClockState& s = ClockSetting();
    std::lock_guard lock(s.mutex);
    s.system = true;
    s.advancedTicks = 0;
}

bool Clock::usesSystemClock()
{
    ClockState& s = ClockSetting();
    std::lock_guard lock(s.mutex);
    return s.system;
}

// Restores the values ClockState starts with, so a changed default there has to be repeated here.
void Clock::Reset()
{
    ClockState& s = ClockSetting();
    std::lock_guard lock(s.mutex);
    s.system = false;
    s.advancedTicks = 0;
    s.offsetTicks = 0;
    s.frozenUtcTicks = DefaultLocalTicks();
}

} // namespace Engine
