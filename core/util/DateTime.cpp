// DateTime and TimeSpan: calendar arithmetic on tick counts, saturating adds and the custom text pattern.
#include "core/util/DateTime.h"

#include <cmath>
#include <limits>

#include "platform/engine/DeviceClock.h"

namespace kingdom {

namespace {

// Days before each month, counted from January as index 0. The 13th entry is the length of the
// year, so entry m minus entry m - 1 is the length of month m, December included.
constexpr int32_t DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr int64_t DaysPerYear = 365;
// The leap rule as block lengths: 1461 days in 4 years, 36524 in 100 (the century year drops its
// leap day) and 146097 in 400 (every fourth century keeps it).
constexpr int64_t DaysPer4Years = DaysPerYear * 4 + 1;
constexpr int64_t DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int64_t DaysPer400Years = DaysPer100Years * 4 + 1;

// value * scale rounded half away from zero to whole milliseconds, then to ticks; saturating.
int64_t RoundedTicks(double value, double scale)
{
    if (std::isnan(value)) {
        return 0;
    }
    // The cast below truncates toward zero, so adding half with the sign of the value rounds half
    // away from zero: 0.5 becomes 1, 0.4 becomes 0 and -0.5 becomes -1.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // The largest count of milliseconds whose ticks still fit in 64 bits. Testing against it first
    // keeps both the cast and the multiplication in range, for infinities too.
    constexpr double limit = static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond);
    if (millis >= limit) {
        return std::numeric_limits<int64_t>::max();
    }
    if (millis <= -limit) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond;
}

// The sign goes before the padding and does not count as a digit: -5 with three digits gives -005.
// Longer numbers are never cut.
void AppendNumber(std::string& out, int64_t value, int minDigits)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) {
        out += '-';
    }
    for (int i = static_cast<int>(digits.size()); i < minDigits; ++i) {
        out += '0';
    }
    out += digits;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) { return TimeSpan(RoundedTicks(value, 1.0)); }
TimeSpan TimeSpan::FromSeconds(double value) { return TimeSpan(RoundedTicks(value, 1000.0)); }
TimeSpan TimeSpan::FromMinutes(double value) { return TimeSpan(RoundedTicks(value, 60000.0)); }
TimeSpan TimeSpan::FromHours(double value) { return TimeSpan(RoundedTicks(value, 3600000.0)); }
TimeSpan TimeSpan::FromDays(double value) { return TimeSpan(RoundedTicks(value, 86400000.0)); }

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond)
{
    // When the parts are rejected, ticks keeps its initial 0, which is the minimum date-time.
    if (auto made = TryCreate(year, month, day, hour, minute, second, millisecond)) {
        ticks = made->ticks;
    }
}

std::optional<DateTime> DateTime::TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                            int32_t second, int32_t millisecond)
{
    // DateToTicks checks the year, month and day and answers -1 for a bad date, so only the time
    // of day is left to check here.
    const int64_t date = DateToTicks(year, month, day);
    if (date < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    return DateTime(date + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond);
}

std::optional<DateTime> DateTime::FromTicks(int64_t value)
{
    // The constructor would clamp such a value silently; testing first lets the caller tell a bad
    // count from a real end of the range.
    if (value < MinTicks || value > MaxTicks) {
        return std::nullopt;
    }
    return DateTime(value);
}

DateTime DateTime::Now() { return DateTime(engine::DeviceClock::Now()); }

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int32_t year)
{
    if (year < 1 || year > 9999) {
        return false;
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return 0;
    }
    const int32_t* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

int64_t DateTime::DateToTicks(int32_t year, int32_t month, int32_t day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return -1;
    }
    const int32_t* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) {
        return -1;
    }
    // Counts the days before the date. For 1970-01-01, y is 1969: 718685 days of plain years + 492
    // - 19 + 4 leap days = 719162.
    const int64_t y = year - 1;
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// Reverses DateToTicks by taking out whole blocks of 400, 100, 4 and 1 years, largest first, until
// n is the zero-based day within the year.
void DateTime::GetDate(int32_t& year, int32_t& month, int32_t& day) const
{
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int64_t y100 = n / DaysPer100Years;
    // The fourth century of a cycle is one day longer than DaysPer100Years. On 0400-12-31 n is
    // 146096, exactly 4 * 36524, and without the cut the date would fall into a fifth century.
    if (y100 == 4) {
        y100 = 3; // the last day of a 400-year cycle
    }
    n -= y100 * DaysPer100Years;
    const int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int64_t y1 = n / DaysPerYear;
    // Likewise day 1460 of a 4-year block divides to 4 but belongs to its fourth year, as day 365
    // counted from 0.
    if (y1 == 4) {
        y1 = 3; // the last day of a leap year
    }
    n -= y1 * DaysPerYear;
    year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // The fourth year of a block is a leap year, except in the last block of a century (y4 is 24),
    // where only the fourth century keeps its leap day: 400 does, 100 does not.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int32_t* days = leap ? DaysToMonth366 : DaysToMonth365;
    // For n = 59 in a common year the guess is 2; 59 is not below days[2], so m moves to 3 and the
    // day is 59 - 59 + 1, the 1st of March.
    int32_t m = static_cast<int32_t>(n >> 5) + 1; // a month has at most 31 days: a close lower bound
    while (n >= days[m]) {
        ++m;
    }
    month = m;
    day = static_cast<int32_t>(n - days[m - 1] + 1);
}

int32_t DateTime::Year() const
{
    int32_t y, m, d;
    GetDate(y, m, d);
    return y;
}

int32_t DateTime::Month() const
{
    int32_t y, m, d;
    GetDate(y, m, d);
    return m;
}

int32_t DateTime::Day() const
{
    int32_t y, m, d;
    GetDate(y, m, d);
    return d;
}

int32_t DateTime::DayOfYear() const
{
    const int32_t year = Year();
    return static_cast<int32_t>((ticks - DateToTicks(year, 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

// Day 0 plus 1 gives Monday, as the enum starts with Sunday at 0. The cast names the enum with its
// namespace because inside the class the plain name means this method.
DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<kingdom::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t value) const
{
    // ticks is within [0, MaxTicks], so only the sum can overflow; compare before adding.
    if (value > 0 && value > MaxTicks - ticks) {
        return MaxValue();
    }
    if (value < 0 && value < MinTicks - ticks) {
        return MinValue();
    }
    return DateTime(ticks + value);
}

// A span is added to the exact tick, while the overloads below take a double and first round it to
// milliseconds. All of them saturate in AddTicks.
DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.ticks); }
DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(RoundedTicks(value, 1.0)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(RoundedTicks(value, 1000.0)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(RoundedTicks(value, 60000.0)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(RoundedTicks(value, 3600000.0)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(RoundedTicks(value, 86400000.0)); }

DateTime DateTime::AddMonths(int32_t months) const
{
    int32_t y, m, d;
    GetDate(y, m, d);
    // Months are counted as one number, with January of year 1 at 12 and December 9999 at 9999 *
    // 12 + 11. For January 2019 plus 1 it is 24229, which splits into year 2019 and remainder 1,
    // February. The 64-bit sum cannot overflow for any int32_t argument.
    const int64_t index = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    if (index < 12) {
        return MinValue();
    }
    if (index > 9999LL * 12 + 11) {
        return MaxValue();
    }
    const int32_t year = static_cast<int32_t>(index / 12);
    const int32_t month = static_cast<int32_t>(index % 12) + 1;
    const int32_t last = DaysInMonth(year, month);
    // The remainder carries the time of day over unchanged, down to the tick.
    return DateTime(DateToTicks(year, month, d > last ? last : d) + ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int32_t years) const
{
    const int64_t target = static_cast<int64_t>(Year()) + years;
    if (target < 1) {
        return MinValue();
    }
    if (target > 9999) {
        return MaxValue();
    }
    // The checks above leave years within -9998..9998, so the product fits in 32 bits. AddMonths
    // then cuts 29 February where the target year lacks it.
    return AddMonths(years * 12);
}

std::string DateTime::ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }

// Reads the pattern as runs of one repeated character, and the length of the run picks the form.
// Month, day and time fields have just two forms, so a run longer than two prints like a run of
// two.
std::string DateTime::ToString(std::string_view format) const
{
    int32_t year, month, day;
    GetDate(year, month, day);
    const int32_t hour = Hour();
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        switch (c) {
        case 'y':
            if (run <= 2) {
                AppendNumber(out, year % 100, static_cast<int>(run));
            } else {
                AppendNumber(out, year, static_cast<int>(run));
            }
            break;
        case 'M':
            AppendNumber(out, month, run >= 2 ? 2 : 1);
            break;
        case 'd':
            AppendNumber(out, day, run >= 2 ? 2 : 1);
            break;
        case 'H':
            AppendNumber(out, hour, run >= 2 ? 2 : 1);
            break;
        case 'h':
            // The 12-hour clock has no hour 0: both 0 and 12 print as 12, and 13 prints as 1.
            AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, run >= 2 ? 2 : 1);
            break;
        case 'm':
            AppendNumber(out, Minute(), run >= 2 ? 2 : 1);
            break;
        case 's':
            AppendNumber(out, Second(), run >= 2 ? 2 : 1);
            break;
        case 'f': {
            // A tick is the seventh decimal of a second, so dropping 7 - digits decimals
            // truncates, never rounds. With .120 s and fff, 1200000 loses four digits and prints
            // 120; the padding keeps leading zeros.
            const size_t digits = run > 7 ? 7 : run;
            int64_t fraction = ticks % TimeSpan::TicksPerSecond;
            for (size_t k = digits; k < 7; ++k) {
                fraction /= 10;
            }
            AppendNumber(out, fraction, static_cast<int>(digits));
            break;
        }
        case 't':
            out += run == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
            break;
        case '\'':
        case '"': {
            // Searches from the character after the quote, not after the run, so two adjacent
            // quotes are an empty text. An unclosed quote takes the rest of the pattern.
            size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) {
                end = format.size();
            }
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        case '\\':
            if (i + 1 < format.size()) {
                out += format[i + 1];
            }
            i += 2;
            // Skips the step by run below, since i has already moved past the escaped character. A
            // backslash at the very end prints nothing.
            continue;
        default:
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

} // namespace kingdom
