// GameDate: running the kingdom clock, time skips, and the lottery season condition.
#include "world/calendar/GameDate.h"

#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/RivalData.h"
#include "ui/framework/TutorialData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaName.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// ---- What the clock asks of, and tells, the rest of the kingdom. ----

// The player's death view runs the clock five times as fast.
bool IsDeadViewPlayer()
{
    const HumanData* player = WorldData::PlayerData();
    return player != nullptr && player->IsDeadViewPC();
}

// The kingdom record's daily boost rule, run with every addition of time.
void UpdateBoost(float sec)
{
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->UpdateBoost(sec);
    }
}

// The player's charm boost counts one period down.
void DecBoostCharmPC()
{
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->DecBoostCharmPC();
    }
}

ScheduleSystem* Schedule()
{
    GameSystem* system = GameSystem::Instance();
    return system != nullptr ? system->ScheduleManager() : nullptr;
}

// The schedule's reserved events are recomputed at every change of the part of the day.
void CleanupCacheEventReserve()
{
    if (ScheduleSystem* schedule = Schedule()) {
        schedule->CleanupCacheEventReserve();
    }
}

// True while the schedule holds back an event for the player.
bool IsSkipTimeEvent()
{
    const ScheduleSystem* schedule = Schedule();
    return schedule != nullptr && schedule->IsSkipTimeEvent();
}

void TutorialChangeTime()
{
    if (const auto& tutorial = WorldData::TutorialInfo()) {
        tutorial->ChangeTime();
    }
}

void RivalsHoseiDaily()
{
    const auto& companys = WorldData::Companys();
    if (companys && companys->Rivals) {
        companys->Rivals->HoseiDaily();
    }
}

void CompanyOnChangeKoku()
{
    if (const auto& companys = WorldData::Companys()) {
        companys->OnChangeKoku();
    }
}

// The parliament's work-budget policy, read from the kingdom progress record; without a record
// no policy holds.
bool IsWorkBudget()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->IsWorkBudget();
}

} // namespace

bool GameDate::AddSec(float sec)
{
    if (IsDeadViewPlayer()) {
        sec *= 5.0f;
    }
    runSec += sec;
    UpdateBoost(sec);
    if (runSec >= KokuSec) {
        runSec = 0.0f;
        return true;
    }
    return false;
}

GameDate::Result GameDate::StepKoku(int32_t count)
{
    const Hour oldHour = ValueHour();
    const int32_t oldDay = ValueDay();
    const int32_t oldYear = ValueYear();
    dateValue = static_cast<int32_t>(static_cast<uint32_t>(dateValue) + static_cast<uint32_t>(count));

    Result result = Result::None;
    const Hour newHour = ValueHour();
    if (newHour != oldHour) {
        CleanupCacheEventReserve();
        if (newHour != Hour::Morning) {
            TutorialChangeTime();
        }
        // The rivals catch up three times a day, never at the change into the next morning.
        if (oldHour != Hour::Night) {
            RivalsHoseiDaily();
        }
        result |= Result::NextHour;
    }
    DecBoostCharmPC();
    CompanyOnChangeKoku();
    if (ValueDay() != oldDay) {
        result |= Result::NextDay;
    }
    if (ValueYear() != oldYear) {
        result |= Result::NextYear;
    }
    return result;
}

float GameDate::AddNextSec()
{
    const float rest = KokuSec - runSec;
    if (rest > 0.0f) {
        UpdateBoost(rest);
    }
    runSec = 0.0f;
    return rest;
}

bool GameDate::SkipKoku()
{
    // A skip stops just short of the end of the part of the day: the change of the part itself
    // is left to the ordinary tick, so that its hooks run as in play.
    if (ValueKoku() == Koku::Fourth) {
        runSec = KokuSec - skipGapTime;
        return true;
    }
    StepKoku(1);
    return false;
}

bool GameDate::IsEnableSkip() const
{
    switch (ValueKoku()) {
    case Koku::First:
        return runSec > skipGapTime && !IsSkipTimeEvent();
    case Koku::Fourth:
        return runSec < KokuSec - skipGapTime;
    default:
        return true;
    }
}

bool GameDate::IsMatchLotterySeason(Season s, bool fomosOk) const
{
    switch (s) {
    case Season::None:
        return true;
    case Season::Spring:
    case Season::Summer:
    case Season::Autumn:
    case Season::Winter:
        return ValueSeason4() == s;
    default:
        break;
    }
    if (!fomosOk && AreaData::IsFomosArea(WorldData::LoadCurrentAreaName())) {
        return false;
    }
    switch (s) {
    case Season::HarvestDay:
    case Season::EclipseDay:
    case Season::WhiteNight:
    case Season::BeforeStar:
        return ValueSeasonDay() == s;
    case Season::HarvestDayA:
        return ValueSeasonDay() == Season::HarvestDay && IsWorkBudget();
    case Season::HarvestDayB:
        return ValueSeasonDay() == Season::HarvestDay && !IsWorkBudget();
    case Season::Morning:
        return IsMorning();
    case Season::Noon:
        return IsAfternoon();
    case Season::Evening:
        return IsEvening();
    case Season::Night:
        return IsNight();
    case Season::Weekday:
        return !IsHoliday();
    case Season::Holiday:
        return IsHoliday();
    default:
        return false;
    }
}

} // namespace kingdom
