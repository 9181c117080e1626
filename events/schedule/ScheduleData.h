// ScheduleData: one row of the yearly event schedule and its pattern match against years, days, parts of the day and koku.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "events/schedule/EventLabel.h"
#include "world/areas/AreaName.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

class HumanData;

// The words, by position: Year, Day (1-based), Hour, Koku, Area, Name (the label) and Display.
// A word is matched with a small pattern language: "*", a plain text, a comma list of patterns,
// or a remainder test "%n=m" / "%n!m" on the value read as a decimal integer.
class ScheduleData {
public:
#define KINGDOM_SCHEDULE_CRON_INDEX(X) X(Year, 0) X(Day) X(Hour) X(Koku) X(Area) X(Name) X(Display) X(Limit)
    KINGDOM_ENUM_IN_CLASS(CronIndex, int32_t, KINGDOM_SCHEDULE_CRON_INDEX)
#undef KINGDOM_SCHEDULE_CRON_INDEX

    // How the calendar screens show a row.
#define KINGDOM_SCHEDULE_DISPLAY(X)                                                                   \
    X(None, 0) X(Personal) X(Public) X(School) X(Leaders) X(Gunner) X(Farm) X(Knight) X(Striker) X(Family)
    KINGDOM_ENUM_IN_CLASS(Display, int32_t, KINGDOM_SCHEDULE_DISPLAY)
#undef KINGDOM_SCHEDULE_DISPLAY

    using Words = std::array<std::string, static_cast<size_t>(CronIndex::Limit)>;

    explicit ScheduleData(Words words) : schedule(std::move(words)) {}

    const Words& Schedule() const { return schedule; }
    const std::string& Word(CronIndex index) const { return schedule[static_cast<size_t>(index)]; }

    // The pattern match; every malformed pattern or value (and n = 0) is false.
    static bool IsMatch(std::string_view fmt, std::string_view value);
    bool IsMatch(CronIndex index, int32_t value) const;
    bool IsMatch(CronIndex index, std::string_view str) const;

    // The Year word matches the year and the Day word the 0-based day + 1.
    bool IsToday(const GameDate& today) const;
    bool TestCalendarYear(int32_t year) const { return IsMatch(CronIndex::Year, year); }
    bool TestCalendarDay(int32_t day) const { return IsMatch(CronIndex::Day, day + 1); }
    // The row's label when its Hour and Koku words match today's part of the day and koku, else Unknown.
    EventLabel TestEnable(const GameDate& today) const;
    // The row's label when it belongs to the coming part of the day of the kingdom clock, else
    // Unknown. At Morning/First the morning itself is coming; after Night the next part is "Limit".
    EventLabel TestReserve() const;
    // The onlooker window on the kingdom clock: a row of today whose koku has passed in the current
    // part of the day, or one of the next part during the Fourth koku.
    bool TestGayaTime() const;
    // The name of the row's area matches the name of the player's current area; false without a player.
    bool TestArea() const;
    // Today's part of the day is before the row's, or the same part and an earlier koku.
    bool TestBeforeEvent(const GameDate& today) const;

    // The cast of the row's event on that day (0-based); none when it does not take place.
    std::optional<std::vector<std::shared_ptr<HumanData>>> TestEnvironment(int32_t year, int32_t day) const;

    Display Category() const;
    // The Area word resolved: the bed area of tomorrow's dying ("$KITOKUHOME$"), of today's mother
    // ("$BORNHOME$") or of the player ("$PCHOME$"), the player's current area ("*"), unknown for
    // an empty word, else the area of that name. A special word whose person is missing gives
    // unknown.
    AreaName GetArea() const;
    EventLabel GetLabel() const;
    // Limit for "*", a list or an unknown word.
    GameDate::Hour GetHour() const;
    GameDate::Koku GetKoku() const;

private:
    Words schedule;
};

} // namespace kingdom
