// MasterEnemyLottery: the enemy-lottery row's fields as the download and the cache carry them, and its conditions.
#include "master/MasterEnemyLottery.h"

#include "master/Master.h"
#include "master/MasterCitizenBits.h"
#include "master/MasterRowReader.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Besides moving the row between JSON, cache and members through one static table, this code
// decides whether the row may take part in a draw. TestLottery requires the date window, the
// season, the flags and the quest to hold together. The answer is not stored: the season comes
// from the current save and the limited event from Master on each call, so the same row can pass
// now and fail later.
const MasterRowReader<MasterEnemyLottery>& MasterEnemyLottery::reader()
{
    using R = MasterRowReader<MasterEnemyLottery>;
    static const R table{
        R::Field<&MasterEnemyLottery::id>("id"),
        R::Field<&MasterEnemyLottery::lotteryId>("lottery_id"),
        R::Field<&MasterEnemyLottery::wait>("wait"),
        R::Field<&MasterEnemyLottery::enemyGroupId>("enemy_group_id"),
        R::Field<&MasterEnemyLottery::season>("season"),
        R::Field<&MasterEnemyLottery::flag>("flag"),
        R::Field<&MasterEnemyLottery::begDate>("beg_date"),
        R::Field<&MasterEnemyLottery::endDate>("end_date"),
        R::Field<&MasterEnemyLottery::date>("date"),
        R::Field<&MasterEnemyLottery::needQuestId>("need_quest_id"),
    };
    return table;
}

std::optional<MasterEnemyLottery> MasterEnemyLottery::FromJson(const engine::JsonValue& row)
{
    MasterEnemyLottery lottery;
    if (!reader().ReadJson(row, lottery)) {
        return std::nullopt;
    }
    return lottery;
}

MasterEnemyLottery MasterEnemyLottery::FromCache(const engine::SerialInfo& entry)
{
    MasterEnemyLottery lottery;
    reader().ReadCache(entry, lottery);
    return lottery;
}

engine::SerialObject MasterEnemyLottery::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

bool MasterEnemyLottery::TestLottery(const MasterLotteryCitizen* hd) const
{
    if (!Master::TestRangeLotteryDate(begDate, endDate)) {
        return false;
    }
    if (!testSeason() || !testFlag(hd)) {
        return false;
    }
    if (needQuestId == 0) {
        return true;
    }
    // hd has to be tested again here, because the date, season and flag checks can all pass with a
    // null hd.
    return hd && hd->IsCompletedQuest(needQuestId);
}

bool MasterEnemyLottery::testSeason() const
{
    using S = GameDate::Season;
    // This comes before the save is looked up, so a row without a season condition passes even
    // when no save is loaded.
    if (season == S::None) {
        return true;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    if (!today) {
        return false;
    }
    // The season member holds two kinds of value, each compared with a different reading of today:
    // Winter with ValueSeason4(), EclipseDay with ValueSeasonDay().
    switch (season) {
    case S::Spring:
    case S::Summer:
    case S::Autumn:
    case S::Winter:
        return today->ValueSeason4() == season;
    case S::HarvestDay:
    case S::BeforeStar:
    case S::EclipseDay:
    case S::WhiteNight:
        return today->ValueSeasonDay() == season;
    default:
        return false;
    }
}

bool MasterEnemyLottery::testFlag(const MasterLotteryCitizen* hd) const
{
    // This stands before the null test because the event condition does not depend on a citizen
    // and also binds draws made without one.
    if (IsLimitedEvent() && !Master::GetLimitedEventRecord()) {
        return false;
    }
    if (!hd) {
        return true;
    }
    // Only the citizen bits are passed on. With flag 9, which is 1 + 8, the event was settled
    // above and just the slash condition is set here.
    return TestCitizenBits(*hd, IsAdultNotTraveler(), IsWeaponSlash(), IsWeaponBlow(), IsWeaponShoot());
}

} // namespace kingdom
