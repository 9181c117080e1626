// MasterHistory: the chronicle entry's download and cache forms and its date and mission tests.
#include "master/MasterHistory.h"

#include "master/MasterRowReader.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Reads and writes chronicle entries in two passes and compares them with the kingdom's date or
// with a mission. The first pass handles the fields common to all entries, among them the
// category, which then selects the reader for either year and day or the mission. The date tests
// without an argument take today from the saved kingdom and are false when there is no save or no
// day. The pointer returned here is borrowed from the save and is not to be kept.
const GameDate* KingdomToday()
{
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    return save && save->Today() ? save->Today().get() : nullptr;
}

} // namespace

const MasterRowReader<MasterHistory>& MasterHistory::reader()
{
    using R = MasterRowReader<MasterHistory>;
    static const R table{
        R::Field<&MasterHistory::historyId>("id"),
        R::Field<&MasterHistory::catHistory>("category"),
        R::Field<&MasterHistory::msg>("msg"),
        R::Field<&MasterHistory::date>("date"),
    };
    return table;
}

const MasterRowReader<MasterHistory>& MasterHistory::fixedReader()
{
    using R = MasterRowReader<MasterHistory>;
    static const R table{
        R::Field<&MasterHistory::year>("year"),
        R::Field<&MasterHistory::day>("day"),
    };
    return table;
}

const MasterRowReader<MasterHistory>& MasterHistory::missionReader()
{
    using R = MasterRowReader<MasterHistory>;
    static const R table{R::Field<&MasterHistory::mission>("mission")};
    return table;
}

// Depends on the category already being set, so the common fields have to be read before this is
// called.
const MasterRowReader<MasterHistory>& MasterHistory::kindReader() const
{
    return catHistory == Category::Fixed ? fixedReader() : missionReader();
}

std::optional<MasterHistory> MasterHistory::FromJson(const engine::JsonValue& row)
{
    MasterHistory history;
    // The order matters: the left side fills in the category that the right side uses to choose
    // its reader. A Shop row gets its mission read and keeps year and day at 0; a row without a
    // category counts as Fixed, the default.
    if (!reader().ReadJson(row, history) || !history.kindReader().ReadJson(row, history)) {
        return std::nullopt;
    }
    return history;
}

MasterHistory MasterHistory::FromCache(const engine::SerialInfo& entry)
{
    MasterHistory history;
    reader().ReadCache(entry, history);
    history.kindReader().ReadCache(entry, history);
    return history;
}

engine::SerialObject MasterHistory::GetObjectData() const
{
    engine::SerialObject entry = reader().WriteCache(*this, SerialTypeName);
    // The entry starts with the common fields, and those of its kind are merged in. A key present
    // in both is overwritten, not duplicated.
    for (auto& [key, value] : kindReader().WriteCache(*this, SerialTypeName).members) {
        entry.members.insert_or_assign(key, value);
    }
    return entry;
}

bool MasterHistory::IsToday() const
{
    const GameDate* today = KingdomToday();
    return today && IsToday(*today);
}

bool MasterHistory::IsToday(const GameDate& today) const
{
    // Day() has already taken 1 off the row's day, so a row with day 1 matches a date whose day
    // value is 0.
    return catHistory == Category::Fixed && year == today.ValueYear() && Day() == today.ValueDay();
}

bool MasterHistory::IsBackDate() const
{
    const GameDate* today = KingdomToday();
    return today && IsBackDate(*today);
}

bool MasterHistory::IsBackDate(const GameDate& today) const
{
    if (catHistory != Category::Fixed) {
        return false;
    }
    const int32_t y = year;
    // The day counts only within the same year. For a row of year 3, day 10, Day() is 9: on day
    // value 8 of year 3 it is still to come, on 9 it is reached, and in year 4 it is past on any
    // day.
    return y < today.ValueYear() || (y == today.ValueYear() && Day() <= today.ValueDay());
}

bool MasterHistory::IsDiscover(uint32_t quest) const
{
    // The category is tested first because the mission stays 0 in a Fixed entry and would
    // otherwise match a quest of 0.
    return catHistory == Category::Discover && mission == quest;
}

bool MasterHistory::IsSimpleMission(uint32_t quest) const
{
    return (catHistory == Category::Establish || catHistory == Category::Shop) && mission == quest;
}

} // namespace kingdom
