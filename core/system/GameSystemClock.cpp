// GameSystem: the server-corrected clock, the date text form, its parser, the period test and the display form.
#include "core/system/GameSystem.h"

#include <variant>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/IntegerText.h"
#include "core/util/StringExt.h"

namespace kingdom {

namespace {

constexpr std::string_view DateTextPattern = "yyyy-MM-dd HH:mm:ss";

// Text such as "0a" or "99999999999" gives nullopt instead of a partial value, so callers can tell
// bad input from a real 0.
std::optional<int32_t> ParsePiece(std::string_view text)
{
    int64_t value = 0;
    if (IntegerText::ParseSigned(text, 4, value) != IntegerText::Status::Ok) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// Fills "{n}" and "{n:Dk}" (an integer with at least k digits) placeholders; "{{" and "}}" are
// braces. A placeholder whose index has no argument stays as written.
using FormatArg = std::variant<int32_t, std::string>;
// Works in one pass from left to right. Inserted arguments are not scanned again, so braces inside
// them stay as they are.
std::string FormatText(std::string_view format, const std::vector<FormatArg>& args)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces must be tested before placeholders: "{{0}}" becomes "{0}" and no argument
        // is inserted.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t close = format.find('}', i);
        // An opening brace that is never closed makes the rest of the format plain text.
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        const std::string_view placeholder = format.substr(i + 1, close - i - 1);
        const size_t colon = placeholder.find(':');
        // Without a colon the length is npos and the whole placeholder is taken, so "{0}" and
        // "{0:D2}" share this line.
        const auto index = ParsePiece(placeholder.substr(0, colon));
        if (!index || *index < 0 || static_cast<size_t>(*index) >= args.size()) {
            out.append(format.substr(i, close - i + 1));
            i = close;
            continue;
        }
        const FormatArg& arg = args[static_cast<size_t>(*index)];
        if (const auto* number = std::get_if<int32_t>(&arg)) {
            // Widened before the sign is flipped, because the smallest int32_t has no positive
            // counterpart. The sign is written after the padding, so -5 with D2 gives "-05".
            std::string digits = std::to_string(*number < 0 ? -static_cast<int64_t>(*number) : *number);
            if (colon != std::string_view::npos) {
                const std::string_view style = placeholder.substr(colon + 1);
                if (!style.empty() && (style[0] == 'D' || style[0] == 'd')) {
                    const auto width = ParsePiece(style.substr(1));
                    while (width && digits.size() < static_cast<size_t>(*width)) {
                        digits.insert(digits.begin(), '0');
                    }
                }
            }
            if (*number < 0) {
                out += '-';
            }
            out += digits;
        } else {
            out += std::get<std::string>(arg);
        }
        i = close;
    }
    return out;
}

} // namespace

// Takes seconds since 1970 and stores the distance from the device clock to the server clock.
void GameSystem::UpdateServerDate(int32_t serverDate)
{
    const DateTime moment = DateTime(1970, 1, 1).AddSeconds(serverDate);
    // Measured against the raw device clock, so each answer replaces the offset and does not add
    // to it. With the device at 2020-01-01 and a server date of 0, the offset is -18262 days.
    diffDateTimeSec = moment - GetNowDateTimeForCancelBuddhistCalendar();
    receivedServerDate = true;
}

DateTime GameSystem::GetNowDateTimeForCancelBuddhistCalendar()
{
    // The device clock counts in the Gregorian calendar whatever the device shows.
    return DateTime::Now();
}

DateTime GameSystem::GetNowDateTime() const
{
    return GetNowDateTimeForCancelBuddhistCalendar() + diffDateTimeSec;
}

DateTime GameSystem::CorrectedNow()
{
    const GameSystem* system = Instance();
    // Without a GameSystem there is no offset, so the plain device time is returned.
    return system ? system->GetNowDateTime() : GetNowDateTimeForCancelBuddhistCalendar();
}

// Meant for moments read from the device clock; one that is already corrected would be shifted
// twice.
DateTime GameSystem::ConvertRealDate(const DateTime& cur) const
{
    return cur + diffDateTimeSec;
}

std::string GameSystem::NowDateString() const
{
    return Date2String(GetNowDateTime());
}

std::string GameSystem::Date2String(const DateTime& dt)
{
    std::string text = dt.ToString(DateTextPattern);
    // A device writing Buddhist-era years gives a year beyond 2499: move it back to the
    // Gregorian year.
    if (dt.Year() > 2499) {
        text = dt.AddYears(-543).ToString(DateTextPattern);
    }
    // The separators must come out uniform, because the maintenance moment is compared with this
    // text character by character.
    for (char& c : text) {
        if (c == '.') {
            c = ':';
        }
    }
    return text;
}

// Reads a date with an optional time. The caller's err value comes back for text that cannot be
// used, so it should be one the caller can recognise or that fails its later comparison.
DateTime GameSystem::DateString2Time(std::string_view str, const DateTime& err)
{
    const std::vector<std::string_view> parts = StringExt::Split(str, ' ');
    std::vector<std::string_view> date = StringExt::Split(parts[0], '-');
    if (date.size() < 3) {
        date = StringExt::Split(parts[0], '/');
        if (date.size() < 3) {
            return err;
        }
    }
    const auto year = ParsePiece(date[0]);
    const auto month = ParsePiece(date[1]);
    const auto day = ParsePiece(date[2]);
    if (!year || !month || !day) {
        return err;
    }
    int32_t hour = 0, minute = 0, second = 0;
    if (parts.size() > 1) {
        std::vector<std::string_view> time = StringExt::Split(parts[1], ':');
        if (time.size() < 3) {
            time = StringExt::Split(parts[1], '.');
        }
        // A time with fewer than three pieces counts as midnight, so "09:05" is dropped and the
        // date kept. With three pieces, one unreadable piece rejects the whole text.
        if (time.size() >= 3) {
            const auto h = ParsePiece(time[0]);
            const auto m = ParsePiece(time[1]);
            const auto s = ParsePiece(time[2]);
            if (!h || !m || !s) {
                return err;
            }
            hour = *h;
            minute = *m;
            second = *s;
        }
    }
    if (*year <= 0 || *month <= 0 || *day <= 0) {
        return err;
    }
    // Catches pieces that are numbers but form no real moment, such as 2019-02-30 or hour 25.
    return DateTime::TryCreate(*year, *month, *day, hour, minute, second).value_or(err);
}

bool GameSystem::IsDateWithin(std::string_view begDate, std::string_view endDate) const
{
    if (begDate.empty() || endDate.empty()) {
        return false;
    }
    // Going through the text drops fractions of a second and applies the same year correction as
    // Date2String, so all three values are whole seconds.
    const DateTime now = DateString2Time(NowDateString(), DateTime::MinValue());
    // The fallbacks make bad input fail: an unreadable begin becomes the latest moment and an
    // unreadable end the earliest, so neither can contain now. The end itself is outside the
    // period.
    const DateTime begin = DateString2Time(begDate, DateTime::MaxValue());
    const DateTime end = DateString2Time(endDate, DateTime::MinValue());
    return begin <= now && now < end;
}

std::string GameSystem::ChangeFormatDateStringJST2EST(std::string_view org, bool skipTime) const
{
    DateTime date = DateString2Time(org, DateTime::MinValue());
    const auto format =
        SystemTextExt::GetText(skipTime ? SystemText::DateTimeViewFormatShort : SystemText::DateTimeViewFormatLong);
    if (!format) {
        return std::string();
    }
    // Japanese shows the date unshifted and with a numeric month. The other branch passes month
    // and day as ready-made text.
    if (LanguageSettings::IsJapanese()) {
        if (skipTime) {
            return FormatText(*format, {date.Year(), date.Month(), date.Day()});
        }
        return FormatText(*format, {date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute()});
    }
    // The shift is a fixed 14 hours, so 2019-12-25 10:30 becomes 2019-12-24 20:30. The minimum
    // value marks unreadable text and is left alone, since nothing earlier can be represented.
    if (date != DateTime::MinValue()) {
        date = date.AddHours(-14);
    }
    const int32_t day = date.Day();
    std::string_view suffix = "{0}th";
    // The suffix follows the shifted day. 11, 12 and 13 match none of the cases and keep "th".
    if (day == 1 || day == 21 || day == 31) {
        suffix = "{0}st";
    } else if (day == 2 || day == 22) {
        suffix = "{0}nd";
    } else if (day == 3 || day == 23) {
        suffix = "{0}rd";
    }
    const std::string dayText = FormatText(suffix, {day});
    const std::string month(strEnglishMonth[date.Month() - 1]);
    // The time is dropped only after the shift, so the shown day can still be the previous one:
    // 2020-07-23 13:59 gives July 22nd.
    if (skipTime) {
        return FormatText(*format, {date.Year(), month, dayText});
    }
    const int32_t hour = date.Hour();
    const int32_t dial = hour >= 12 ? hour - 12 : hour;
    return FormatText(*format, {date.Year(), month, dayText, dial, date.Minute(), std::string(hour >= 12 ? "PM" : "AM")});
}

} // namespace kingdom
