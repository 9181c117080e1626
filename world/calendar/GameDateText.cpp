// GameDate: the texts of a date, its parts of the day, periods and seasons.
#include "world/calendar/GameDate.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"

namespace kingdom {

namespace {

// Turns dates into display text by looking up wording in the system text table and filling in
// numbers as strings. GetString is the widest path: it starts from a year-and-day format, then
// adds season, part of the day and period from the helpers below. Days and periods count from zero
// in the clock but are shown from one, while years are shown as they stand. A missing format or an
// unknown value yields nullopt, so callers must test the result before use.
std::string Number(int32_t value)
{
    return std::to_string(value);
}

} // namespace

// For year 192 and stored day 2 the format receives "192" as {0} and "3" as {1}.
std::optional<std::string> GameDate::YearDayString() const
{
    const std::optional<std::string> format = SystemTextExt::GetText(SystemText::YearDayFormat);
    if (!format) {
        return std::nullopt;
    }
    return StringExt::FormatText(*format, {Number(ValueYear()), Number(ValueDay() + 1)});
}

// Only a missing base format makes the whole text nullopt. Season, part and period go to
// FormatText as optionals, so a missing one leaves a gap in the line instead of ending it.
std::optional<std::string> GameDate::GetString() const
{
    const std::optional<std::string> base = SystemTextExt::GetText(SystemText::YearDayFormat2);
    if (!base) {
        return std::nullopt;
    }
    const std::optional<std::string> season = SeasonString(ValueSeason4());
    // English has one text holding both part and period, such as "Morning 1", so it needs four
    // placeholders. Other languages look the two up separately and need a fifth.
    if (LanguageSettings::IsEnglish()) {
        return StringExt::FormatText(*base + " {2} {3}", {Number(ValueYear()), Number(ValueDay() + 1), season,
                                               HourKokuString(ValueHour(), ValueKoku())});
    }
    return StringExt::FormatText(*base + " {2} {3} {4}", {Number(ValueYear()), Number(ValueDay() + 1), season,
                                               HourString(ValueHour()), KokuString(ValueKoku())});
}

std::optional<std::string> GameDate::HourString(Hour h)
{
    switch (h) {
    case Hour::Morning:
        return SystemTextExt::GetText(SystemText::Morning);
    case Hour::Afternoon:
        return SystemTextExt::GetText(SystemText::Afternoon);
    case Hour::Evening:
        return SystemTextExt::GetText(SystemText::Evening);
    case Hour::Night:
        return SystemTextExt::GetText(SystemText::Night);
    default:
        return std::nullopt;
    }
}

std::optional<std::string> GameDate::KokuString(Koku k)
{
    const std::optional<std::string> format = SystemTextExt::GetText(SystemText::KokuFormat);
    if (!format) {
        return std::nullopt;
    }
    // Koku::Third has the value 2 and is therefore shown as 3.
    return StringExt::FormatText(*format, {Number(static_cast<int32_t>(k) + 1)});
}

std::optional<std::string> GameDate::HourKokuString(Hour hour, Koku koku)
{
    // Left unset here, because each case below assigns it and the default returns before it is
    // read.
    SystemText id;
    switch (hour) {
    case Hour::Morning:
        id = SystemText::MorningKoku;
        break;
    case Hour::Afternoon:
        id = SystemText::AfternoonKoku;
        break;
    case Hour::Evening:
        id = SystemText::EveningKoku;
        break;
    case Hour::Night:
        id = SystemText::NightKoku;
        break;
    default:
        return std::nullopt;
    }
    const std::optional<std::string> format = SystemTextExt::GetText(id);
    if (!format) {
        return std::nullopt;
    }
    return StringExt::FormatText(*format, {Number(static_cast<int32_t>(koku) + 1)});
}

std::optional<std::string> GameDate::SeasonString(Season s)
{
    switch (s) {
    case Season::Spring:
        return SystemTextExt::GetText(SystemText::Spring);
    case Season::Summer:
        return SystemTextExt::GetText(SystemText::Summer);
    case Season::Autumn:
        return SystemTextExt::GetText(SystemText::Autumn);
    case Season::Winter:
        return SystemTextExt::GetText(SystemText::Winter);
    // All three harvest values share one text, so the A and B variants can't be told apart on
    // screen.
    case Season::HarvestDay:
    case Season::HarvestDayA:
    case Season::HarvestDayB:
        return SystemTextExt::GetText(SystemText::HarvestDay);
    case Season::EclipseDay:
        return SystemTextExt::GetText(SystemText::StarDay);
    case Season::WhiteNight:
        return SystemTextExt::GetText(SystemText::WhiteNightDay);
    case Season::BeforeStar:
        return SystemTextExt::GetText(SystemText::BeforeStarDay);
    case Season::Morning:
        return SystemTextExt::GetText(SystemText::Morning);
    // Noon borrows the afternoon text; the time-of-day seasons use the same ids as HourString.
    case Season::Noon:
        return SystemTextExt::GetText(SystemText::Afternoon);
    case Season::Evening:
        return SystemTextExt::GetText(SystemText::Evening);
    case Season::Night:
        return SystemTextExt::GetText(SystemText::Night);
    case Season::Weekday:
        return SystemTextExt::GetText(SystemText::Weekday);
    case Season::Holiday:
        return SystemTextExt::GetText(SystemText::Vacation);
    // Season::None ends here too, as does a number outside the enum.
    default:
        return std::nullopt;
    }
}

} // namespace kingdom
