// DateTime and TimeSpan: a time-zone-free Gregorian date-time in 100-ns ticks and a signed span of ticks.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

// A signed length of time in 100-ns ticks.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    // days/hours/minutes/seconds/milliseconds summed (no range check beyond 64 bits).
    constexpr TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds = 0)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                milliseconds * TicksPerMillisecond)
    {
    }

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }
    // Rounded to the nearest millisecond, saturating at the 64-bit range.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr int64_t Ticks() const { return ticks; }
    // The parts, truncated toward zero like the whole span (a negative span has negative parts).
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks / TicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>((ticks / TicksPerHour) % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>((ticks / TicksPerMinute) % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>((ticks / TicksPerSecond) % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>((ticks / TicksPerMillisecond) % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan o) { ticks += o.ticks; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { ticks -= o.ticks; return *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day in the proleptic Gregorian calendar, 0001-01-01 00:00:00 to
// 9999-12-31 23:59:59.9999999, with no time zone. Arithmetic that would leave the range saturates
// at its ends instead of failing.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3155378975999999999;

    constexpr DateTime() = default; // the minimum date-time
    // Clamped into [MinTicks, MaxTicks].
    constexpr explicit DateTime(int64_t ticks) : ticks(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks)) {}
    // A date and time from its parts; parts that do not form a date-time give the minimum
    // date-time (use TryCreate to tell).
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
             int32_t millisecond = 0);

    // nullopt unless 1 <= year <= 9999, the month and day exist, 0..23 / 0..59 / 0..59 / 0..999.
    static std::optional<DateTime> TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                                             int32_t minute = 0, int32_t second = 0, int32_t millisecond = 0);
    static std::optional<DateTime> FromTicks(int64_t ticks); // nullopt outside the range

    static constexpr DateTime MinValue() { return DateTime(MinTicks); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    // The device's local time (engine::DeviceClock) and its date at midnight.
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int32_t year);     // false outside 1..9999
    static int32_t DaysInMonth(int32_t year, int32_t month); // 0 when the year or month is out of range

    constexpr int64_t Ticks() const { return ticks; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>((ticks / TimeSpan::TicksPerHour) % 24); }
    int32_t Minute() const { return static_cast<int32_t>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int32_t Second() const { return static_cast<int32_t>((ticks / TimeSpan::TicksPerSecond) % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>((ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    int32_t DayOfYear() const; // 1..366
    kingdom::DayOfWeek DayOfWeek() const;
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    // Fractional amounts are rounded to the nearest millisecond first; results saturate.
    DateTime Add(TimeSpan span) const;
    DateTime Subtract(TimeSpan span) const { return Add(-span); }
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is cut to the last day of the target month (31 Jan + 1 month = 28/29 Feb).
    DateTime AddMonths(int32_t months) const;
    // 29 Feb + 1 year = 28 Feb.
    DateTime AddYears(int32_t years) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // A custom pattern: yyyy yy y, MM M, dd d, HH H, hh h, mm m, ss s, f.. (1-7 fraction digits),
    // tt; text in single or double quotes and a character after '\' are copied; anything else is
    // copied as it stands. Years print with at least the count of y's in digits (yyyy -> 0001).
    std::string ToString(std::string_view format) const;

private:
    static int64_t DateToTicks(int32_t year, int32_t month, int32_t day); // -1 when invalid
    // Year, month, day of the tick count.
    void GetDate(int32_t& year, int32_t& month, int32_t& day) const;

    int64_t ticks = 0;
};

} // namespace kingdom

namespace engine {

// A date-time travels as its tick count; a tick count outside the range does not read.
template <>
struct SerialTraits<kingdom::DateTime> {
    static SerialValue To(const kingdom::DateTime& v) { return SerialValue(SerialTicks{v.Ticks()}); }
    static std::optional<kingdom::DateTime> From(const SerialValue& v)
    {
        if (const auto* t = v.Get<SerialTicks>()) {
            return kingdom::DateTime::FromTicks(t->ticks);
        }
        return std::nullopt;
    }
};

} // namespace engine
