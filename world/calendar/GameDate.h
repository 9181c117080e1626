// GameDate: the kingdom's calendar date and running clock packed into one integer value.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"

namespace kingdom {

// A date value is ((year * 30 + day) * 4 + hour) * 4 + koku: one step is one period, 4 steps a part
// of the day, 16 a day and 480 a year, so dates compare and subtract as numbers. Beside the value
// the clock keeps the seconds run in the current period.
//
// Records share a date by std::shared_ptr; a copy is made with the value constructor,
// GameDate(other.Value()), which starts with no seconds run. The copy operations are deleted so
// that a copy never carries the running seconds of the kingdom clock into a stored date by mistake.
class GameDate {
public:
#define KINGDOM_GAME_DATE_HOUR(X) X(Morning, 0) X(Afternoon, 1) X(Evening, 2) X(Night, 3) X(Limit, 4)
    KINGDOM_ENUM_IN_CLASS(Hour, int32_t, KINGDOM_GAME_DATE_HOUR)
#undef KINGDOM_GAME_DATE_HOUR

#define KINGDOM_GAME_DATE_KOKU(X) X(First, 0) X(Second, 1) X(Third, 2) X(Fourth, 3) X(Limit, 4)
    KINGDOM_ENUM_IN_CLASS(Koku, int32_t, KINGDOM_GAME_DATE_KOKU)
#undef KINGDOM_GAME_DATE_KOKU

    // Seasons and fixed days, also the season conditions of lottery rows and display labels.
#define KINGDOM_GAME_DATE_SEASON(X)                                                                  \
    X(None, 0) X(Spring, 1) X(Summer, 2) X(Autumn, 3) X(Winter, 4) X(HarvestDay, 5) X(HarvestDayA, 6) \
    X(HarvestDayB, 7) X(EclipseDay, 8) X(WhiteNight, 9) X(BeforeStar, 10) X(Morning, 11) X(Noon, 12) \
    X(Evening, 13) X(Night, 14) X(Weekday, 15) X(Holiday, 16)
    KINGDOM_ENUM_IN_CLASS(Season, int32_t, KINGDOM_GAME_DATE_SEASON)
#undef KINGDOM_GAME_DATE_SEASON

    // Bits of the result of StepKoku.
#define KINGDOM_GAME_DATE_RESULT(X) X(None, 0) X(NextHour, 1) X(NextDay, 2) X(NextYear, 4)
    KINGDOM_ENUM_IN_CLASS(Result, int32_t, KINGDOM_GAME_DATE_RESULT)
#undef KINGDOM_GAME_DATE_RESULT

    // Phase of a dragon-drop-cup year.
#define KINGDOM_GAME_DATE_PERIOD_DD(X) X(Subscription, 0) X(Battle, 1) X(Cash, 2) X(Other, 3)
    KINGDOM_ENUM_IN_CLASS(PeriodDD, int32_t, KINGDOM_GAME_DATE_PERIOD_DD)
#undef KINGDOM_GAME_DATE_PERIOD_DD

    friend constexpr Result operator|(Result a, Result b)
    {
        return static_cast<Result>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
    }
    friend constexpr Result operator&(Result a, Result b)
    {
        return static_cast<Result>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
    }
    friend constexpr Result& operator|=(Result& a, Result b) { return a = a | b; }
    // True when any of the bits of b is set in r.
    static constexpr bool HasResult(Result r, Result b) { return (r & b) != Result::None; }

    // ---- Constants. ----

    // Real seconds of one period of field play.
    static constexpr float KokuSec = 56.25f;
    // Seconds kept free at the edges of a part of the day for time skips.
    static constexpr float skipGapTime = 0.2f;

    static constexpr int32_t begYear = 192;
    static constexpr int32_t begDay = 2;
    static constexpr Hour begHour = Hour::Morning;
    static constexpr Koku begKoku = Koku::First;
    static constexpr int32_t BeginYear = 192;
    // The start date of a new kingdom: year 192, day 2, Morning, First.
    static constexpr int32_t beginDateValue = 92192;
    // One period before the start date: year 192, day 1, Night, Fourth.
    static constexpr int32_t InitializeDateValue = 92191;
    static constexpr int32_t LimitDay = 30;
    static constexpr int32_t AdmissionDay = 0;
    static constexpr int32_t GraduationDay = 0;
    static constexpr int32_t BaseLimitAge = 25;
    static constexpr int32_t LimitLifeDay = 750;
    static constexpr int32_t GuaranteedMinimumLifeDay = 600;

    // ---- Construction. ----

    // The kingdom clock of a new kingdom: one period before the start date with that period full,
    // so that its first tick lands on the start date.
    GameDate();
    explicit GameDate(int32_t value);
    // No range checks: any numbers are packed as given.
    GameDate(int32_t year, int32_t day, Hour hour, Koku koku);

    GameDate(const GameDate&) = delete;
    GameDate& operator=(const GameDate&) = delete;

    void Set(int32_t value, float sec);

    // ---- Reading. ----

    int32_t Value() const { return dateValue; }
    float RunSec() const { return runSec; }
    int32_t ValueYear() const { return dateValue / 480; }
    int32_t ValueDay() const { return (dateValue / 16) % 30; }
    Hour ValueHour() const { return static_cast<Hour>((dateValue / 4) % 4); }
    Koku ValueKoku() const { return static_cast<Koku>(dateValue % 4); }

    // ---- Arithmetic on plain numbers. ----

    static int32_t YearToDay(int32_t year);
    // 0 for every day below 30, negative days included.
    static int32_t DayToYear(int32_t day);
    static int32_t dayToHour(int32_t day);
    static int32_t hourToKoku(int32_t hour);
    static int32_t DayToKoku(int32_t day);
    // Whole days between the day counts of two values, whatever the time of day.
    static int32_t DiffDay(int32_t beg, int32_t now);
    static int32_t DiffDay(const GameDate& beg, const GameDate& now);

    // The value that lies the given number of days later; the date itself is unchanged.
    int32_t AddDay(int32_t days) const;

    // ---- The start date. ----

    // Before the start date (a new kingdom's clock before its first step).
    bool IsBeforeStart() const;
    // Year 192, day 2.
    bool IsBeginDay() const;
    // Year 192, days 0 to 2: true on the whole start day.
    bool IsBeforeBegin() const;

    // ---- Running the clock (the kingdom clock only). ----

    // Adds real seconds; true when the current period is complete. Excess seconds over the period
    // are dropped, so one call completes at most one period; the caller then steps with StepKoku(1).
    bool AddSec(float sec);
    // Advances the value by count periods and runs the hooks of the new period and part of the day.
    Result StepKoku(int32_t count);
    // Completes the current period's seconds without stepping; returns the seconds that were left.
    float AddNextSec();
    // One step of a time skip: true (and no step) at the last period of a part of the day, where
    // the clock stops just short of its end.
    bool SkipKoku();
    // Whether a time skip may begin now.
    bool IsEnableSkip() const;
    // One period back with a full period, and forward again (the day-change pause).
    void BackSecAngel();
    void RecoverSecAngel();

    // Life span in days of a newly made person: 600 up to 899.
    static int32_t InitialLifeDay();

    // ---- Calendar. ----

    // Days 0 and 29, and every day with day mod 4 = 3.
    static bool IsHolidayValue(int32_t day);
    bool IsHoliday() const;
    bool IsBazaarDay() const;
    bool IsSpring() const;
    bool IsSummer() const;
    bool IsAutumn() const;
    bool IsWinter() const;
    Season ValueSeason4() const;
    // The fixed day of the year when there is one (HarvestDay, BeforeStar, EclipseDay, WhiteNight),
    // otherwise the season.
    Season ValueSeasonDay() const;

    bool IsMorning() const;
    bool IsAfternoon() const;
    bool IsEvening() const;
    bool IsNight() const;
    // Night from its second period on.
    bool IsMidNight() const;

    bool IsWheatCropDay() const;
    bool IsHarvestDay() const;
    bool IsFishingCompetition() const;
    bool IsBeforeStar() const;
    bool IsStarDay() const;
    bool IsWhiteNight() const;
    bool IsFruitCropDay() const;
    bool IsWheatPlantDay() const;

    // The four-year cycle of the dragon-drop cup: year mod 4 = 1 is a cup year.
    bool IsDDCupYear() const;
    bool IsDDCupAfter() const;
    bool IsDDCupBefore() const;
    // The first cup year after this date's year.
    int32_t GetNextDDCupYear() const;
    PeriodDD TestDragonDrop() const;
    bool IsCancelSortDD() const;

    // The season condition of lottery rows.
    bool IsMatchLotterySeason(Season s, bool fomosOk) const;

    // ---- Texts (none when the text table lacks the format or the text). ----

    std::optional<std::string> YearDayString() const;
    std::optional<std::string> GetString() const;
    std::optional<std::string> ToString() const { return GetString(); }
    static std::optional<std::string> HourString(Hour h);
    static std::optional<std::string> KokuString(Koku k);
    static std::optional<std::string> HourKokuString(Hour hour, Koku koku);
    static std::optional<std::string> SeasonString(Season s);

    // Schedule texts: a member name, else Limit (also for an empty text).
    static Hour String2Hour(std::string_view text);
    static Koku String2Koku(std::string_view text);

    // ---- Record: the value as int32, then the seconds run as float. ----

    void Save5792() const;
    static std::shared_ptr<GameDate> Load5792();

private:
    int32_t dateValue;
    float runSec;
};

} // namespace kingdom
