// GameDate: construction, arithmetic, the start-date tests and the calendar predicates.
#include "world/calendar/GameDate.h"

#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"

namespace kingdom {

namespace {

// Date arithmetic takes any numbers and wraps in 32 bits (two's complement) instead of
// overflowing.
int32_t WrapAdd(int32_t a, int32_t b)
{
    // Signed overflow is undefined behaviour, so the sum is formed in unsigned arithmetic, which
    // wraps modulo 2^32, and only the result is turned back into a signed number.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrapMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

} // namespace

GameDate::GameDate() : dateValue(InitializeDateValue), runSec(KokuSec) {}

GameDate::GameDate(int32_t value) : dateValue(value), runSec(0.0f) {}

// Packs from the largest unit down: year 192, day 2, Morning, First gives (2 + 192 * 30) * 16 =
// 92192. Out-of-range parts carry into the next unit, so Hour::Limit (4) adds 16 and lands on the
// following day.
GameDate::GameDate(int32_t year, int32_t day, Hour hour, Koku koku)
    : dateValue(WrapAdd(WrapAdd(static_cast<int32_t>(koku), WrapMul(static_cast<int32_t>(hour), 4)),
                        WrapMul(WrapAdd(day, WrapMul(year, 30)), 16))),
      runSec(0.0f)
{
}

void GameDate::Set(int32_t value, float sec)
{
    dateValue = value;
    runSec = sec;
}

void GameDate::Save5792() const
{
    // Load5792 reads in this same order, value first and seconds second; a change to one needs the
    // same change in the other.
    SaveManager::Write(dateValue);
    SaveManager::Write(runSec);
}

std::shared_ptr<GameDate> GameDate::Load5792()
{
    auto date = std::make_shared<GameDate>();
    // Two separate statements fix the reading order. As arguments of a single call the two reads
    // could run in either order.
    const int32_t value = SaveManager::ReadInt();
    const float sec = SaveManager::ReadFloat();
    date->Set(value, sec);
    return date;
}

// ---- Arithmetic on plain numbers. ----

int32_t GameDate::YearToDay(int32_t year)
{
    return WrapMul(year, 30);
}

int32_t GameDate::DayToYear(int32_t day)
{
    // Without the guard, division would give negative years for days of -30 and below. Day 65
    // gives year 2.
    return day < LimitDay ? 0 : day / LimitDay;
}

int32_t GameDate::dayToHour(int32_t day)
{
    return WrapMul(day, 4);
}

int32_t GameDate::hourToKoku(int32_t hour)
{
    return WrapMul(hour, 4);
}

int32_t GameDate::DayToKoku(int32_t day)
{
    return WrapMul(day, 16);
}

int32_t GameDate::DiffDay(int32_t beg, int32_t now)
{
    // Each value is cut to whole days before subtracting. From 92207 (day 2, last period) to 92208
    // (day 3, first period) this gives 5763 - 5762 = 1, where dividing the difference would give
    // 0.
    return now / 16 - beg / 16;
}

int32_t GameDate::DiffDay(const GameDate& beg, const GameDate& now)
{
    return DiffDay(beg.dateValue, now.dateValue);
}

int32_t GameDate::AddDay(int32_t days) const
{
    // A day is exactly 16 periods, so the part of the day and the period stay the same. A negative
    // count goes back.
    return WrapAdd(dateValue, WrapMul(days, 16));
}

// ---- The start date. ----

bool GameDate::IsBeforeStart() const
{
    return dateValue < beginDateValue;
}

bool GameDate::IsBeginDay() const
{
    return ValueYear() == begYear && ValueDay() == begDay;
}

bool GameDate::IsBeforeBegin() const
{
    // Covers the values 92160 to 92207. Unlike IsBeforeStart, it holds on the start day itself and
    // fails for years before 192.
    return ValueYear() == begYear && ValueDay() <= begDay && ValueDay() >= 0;
}

// Pairs with RecoverSecAngel. From the first period of day 3 (92208) the date reads as day 2,
// Night, Fourth until it is recovered. The seconds run before the call are not kept, and recovery
// begins the period at zero.
void GameDate::BackSecAngel()
{
    dateValue = WrapAdd(dateValue, -1);
    runSec = KokuSec;
}

void GameDate::RecoverSecAngel()
{
    dateValue = WrapAdd(dateValue, 1);
    runSec = 0.0f;
}

int32_t GameDate::InitialLifeDay()
{
    const int32_t r = EngineUtility::RangeRandom(0, 1000);
    int32_t bonus = 0;
    // The limits are cumulative, so each branch covers only the band above the previous one. An r
    // of 150 falls in 100 to 199 and gives 90. The bonus raises just the upper bound of the final
    // draw (here 750 + 90 = 840), never the minimum of 600.
    if (r < 50) {
        bonus = 150;
    } else if (r < 100) {
        bonus = 120;
    } else if (r < 200) {
        bonus = 90;
    } else if (r < 400) {
        bonus = 60;
    } else if (r < 600) {
        bonus = 30;
    }
    return EngineUtility::RangeRandom(GuaranteedMinimumLifeDay, LimitLifeDay + bonus);
}

// ---- Calendar. ----

bool GameDate::IsHolidayValue(int32_t day)
{
    return day == 0 || day % 4 == 3 || day == 29;
}

bool GameDate::IsHoliday() const
{
    return IsHolidayValue(ValueDay());
}

bool GameDate::IsBazaarDay() const
{
    return ValueDay() == 7 || IsHoliday();
}

bool GameDate::IsSpring() const
{
    const int32_t day = ValueDay();
    return day >= 2 && day <= 7;
}

bool GameDate::IsSummer() const
{
    const int32_t day = ValueDay();
    return day >= 8 && day <= 16;
}

bool GameDate::IsAutumn() const
{
    const int32_t day = ValueDay();
    return day >= 17 && day <= 22;
}

bool GameDate::IsWinter() const
{
    // Winter is whatever the other three leave, so it spans the turn of the year: days 23 to 29
    // and then days 0 and 1.
    return !IsSpring() && !IsSummer() && !IsAutumn();
}

GameDate::Season GameDate::ValueSeason4() const
{
    if (IsSpring()) {
        return Season::Spring;
    }
    if (IsSummer()) {
        return Season::Summer;
    }
    if (IsAutumn()) {
        return Season::Autumn;
    }
    return Season::Winter;
}

GameDate::Season GameDate::ValueSeasonDay() const
{
    // A fixed day hides its season: day 7 is not reported as Spring, nor days 18 and 19 as Autumn.
    // Day 20 is WhiteNight only in a cup year and Autumn otherwise.
    if (IsHarvestDay()) {
        return Season::HarvestDay;
    }
    if (IsBeforeStar()) {
        return Season::BeforeStar;
    }
    if (IsStarDay()) {
        return Season::EclipseDay;
    }
    if (IsWhiteNight()) {
        return Season::WhiteNight;
    }
    return ValueSeason4();
}

bool GameDate::IsMorning() const
{
    return ValueHour() == Hour::Morning;
}

bool GameDate::IsAfternoon() const
{
    return ValueHour() == Hour::Afternoon;
}

bool GameDate::IsEvening() const
{
    return ValueHour() == Hour::Evening;
}

bool GameDate::IsNight() const
{
    return ValueHour() == Hour::Night;
}

bool GameDate::IsMidNight() const
{
    return IsNight() && ValueKoku() != Koku::First;
}

bool GameDate::IsWheatCropDay() const
{
    return ValueDay() == 4;
}

bool GameDate::IsHarvestDay() const
{
    return ValueDay() == 7;
}

bool GameDate::IsFishingCompetition() const
{
    // Runs for the first nine periods of day 7, from Morning, First to Evening, First.
    return ValueDay() == 7 && (IsMorning() || IsAfternoon() || (IsEvening() && ValueKoku() == Koku::First));
}

bool GameDate::IsBeforeStar() const
{
    return ValueDay() == 18;
}

bool GameDate::IsStarDay() const
{
    return ValueDay() == 19;
}

bool GameDate::IsWhiteNight() const
{
    return ValueDay() == 20 && IsDDCupYear();
}

bool GameDate::IsFruitCropDay() const
{
    return ValueDay() == 21;
}

bool GameDate::IsWheatPlantDay() const
{
    return ValueDay() == 24;
}

bool GameDate::IsDDCupYear() const
{
    return ValueYear() % 4 == 1;
}

bool GameDate::IsDDCupAfter() const
{
    return ValueYear() % 4 == 2;
}

bool GameDate::IsDDCupBefore() const
{
    return ValueYear() % 4 == 0;
}

int32_t GameDate::GetNextDDCupYear() const
{
    const int32_t year = ValueYear();
    // Integer division rounds down to the start of the four-year cycle counted from 192. Year 196
    // gives b = 4 and so 197, while the cup year 193 gives b = 0 and moves on to 197, not to
    // itself.
    const int32_t b = (year - BeginYear) / 4 * 4;
    return year < 193 + b ? 193 + b : 197 + b;
}

GameDate::PeriodDD GameDate::TestDragonDrop() const
{
    if (!IsDDCupYear()) {
        return PeriodDD::Other;
    }
    const int32_t day = ValueDay();
    // Each test relies on the earlier ones having failed: days 0 to 3 are Subscription, 4 to 20
    // Battle and 21 to 28 Cash. Day 29 falls through to Other, like a year without a cup.
    if (day <= 3) {
        return PeriodDD::Subscription;
    }
    if (day <= 20) {
        return PeriodDD::Battle;
    }
    if (day <= 28) {
        return PeriodDD::Cash;
    }
    return PeriodDD::Other;
}

bool GameDate::IsCancelSortDD() const
{
    // The span is shifted by one day against the cup year: it runs from day 1 of year 193 to day 0
    // of year 194, for example.
    if (IsDDCupYear()) {
        return ValueDay() != 0;
    }
    return IsDDCupAfter() && ValueDay() == 0;
}

// ---- Schedule texts. ----

GameDate::Hour GameDate::String2Hour(std::string_view text)
{
    if (text.empty()) {
        return Hour::Limit;
    }
    const Hour hour = EnumUtility::Parse<Hour>(text);
    // Morning is the zero value, so it is accepted only when the text is exactly that name;
    // otherwise the result is Limit. The literal below must follow any renaming of the enumerator.
    if (hour != Hour::Morning) {
        return hour;
    }
    return text == "Morning" ? Hour::Morning : Hour::Limit;
}

GameDate::Koku GameDate::String2Koku(std::string_view text)
{
    if (text.empty()) {
        return Koku::Limit;
    }
    const Koku koku = EnumUtility::Parse<Koku>(text);
    // Same check as in String2Hour, with First as the zero value.
    if (koku != Koku::First) {
        return koku;
    }
    return text == "First" ? Koku::First : Koku::Limit;
}

} // namespace kingdom
