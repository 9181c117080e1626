// CalendarData: the calendar's entries of the coming days, built on demand from the event schedule and the world, and the titles of the fixed days.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"
#include "events/schedule/EventLabel.h"
#include "events/schedule/ScheduleData.h"
#include "society/CompanyKnight.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class HumanData;

// Nothing is stored: every read of ListCalendars builds a new list. Days are 0-based days of the
// year; "today" is the kingdom clock.
class CalendarData {
public:
    using HumanPtr = std::shared_ptr<HumanData>;
    using HumanList = std::vector<HumanPtr>;
    using EventLabel = kingdom::EventLabel;

    // One day's entry: its date, the row it came from (or one made for it) and the people it concerns.
    class CalendarInfo {
    public:
        // The sort order of the icons.
#define KINGDOM_CALENDAR_ICON_LEVEL(X)                                                                \
    X(ico_elect, 0) X(ico_battle, 1) X(ico_job, 2) X(ico_funeral, 3) X(ico_marriage, 4) X(ico_birth, 5) \
    X(ico_school, 6) X(ico_date, 7) X(ico_cake, 8) X(ico_general, 9)
        KINGDOM_ENUM_IN_CLASS(iconLevel, int32_t, KINGDOM_CALENDAR_ICON_LEVEL)
#undef KINGDOM_CALENDAR_ICON_LEVEL

        // personConcerned follows from other, and for a Public row from whether the player is listed.
        CalendarInfo(int32_t year, int32_t day, std::shared_ptr<ScheduleData> row, std::optional<HumanList> who,
                     bool other);

        int32_t Year() const { return year; }
        int32_t Day() const { return day; }
        bool IsOther() const { return other; }
        bool IsPersonConcerned() const { return personConcerned; }
        const std::shared_ptr<ScheduleData>& OrgSchedule() const { return orgSchedule; }
        const std::optional<HumanList>& ListWho() const { return listWho; }
        // Unknown / unknown without a row.
        EventLabel Label() const;
        AreaName Area() const;
        // The event's title; the generic event text when it has none.
        std::string Name() const;
        // "ico_general" for Critical, else the event's icon name; none without one.
        std::optional<std::string> IconName() const;
        // The icon name as an iconLevel value; 999 when it is empty or no member.
        int32_t IconSortLevel() const;
        // The row's part of the day, 4 when it has none or there is no row.
        int32_t Hour() const;
        // None without a row, "---" for Critical, else the part of the day and period.
        std::optional<std::string> GetStrTime() const;
        std::string Description() const { return makeDescription(); }

    private:
        std::string makeDescription() const;
        // text formatted with the given names and the title; none when the text is missing.
        std::optional<std::string> addNameDescription(SystemText text, std::vector<std::optional<std::string>> names) const;

        int32_t year;
        int32_t day;
        std::shared_ptr<ScheduleData> orgSchedule;
        std::optional<HumanList> listWho;
        bool other;
        bool personConcerned;
    };
    using CalendarList = std::vector<CalendarInfo>;

    // The contest and school answers the calendar reads, from the world's institutions by
    // default; tests may replace any entry.
    struct Queries {
        // The dragon-drop cup's fighters of the day (all: every fighter of the round).
        std::function<std::optional<HumanList>(int32_t day, bool all)> DragonDropCupPairFighter;
        // The pair of a knights' tournament on the day.
        std::function<std::optional<HumanList>(CompanyKnight::Category category, int32_t day)> KnightPairFighter;
        // The strikers' league pair of the day.
        std::function<std::optional<HumanList>(int32_t day)> StrikerPairFighter;
        // The school's teacher of the day.
        std::function<HumanPtr(int32_t day)> DayTeacher;
        // The judges of the choose tournament and of the league on the day.
        std::function<HumanPtr(int32_t day)> JudgeB;
        std::function<HumanPtr(int32_t day)> JudgeC;
    };
    static Queries& Query();
    // Every entry back to its built-in answer.
    static void ResetQueries();

    // Every entry of the coming days; none when the schedule has no event list.
    static std::optional<CalendarList> ListCalendars();
    // The same over the given rows.
    static std::optional<CalendarList> ListCalendars(const std::optional<std::vector<std::shared_ptr<ScheduleData>>>& rows);
    // The title of a fixed day; yearOffsetDD is the shown year minus the current year.
    static std::optional<std::string> GetDayTitle(int32_t day, int32_t yearOffsetDD);
    static std::optional<std::string> WhatsToday();

private:
    class Builder;
};

} // namespace kingdom
