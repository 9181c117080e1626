// MasterFishLottery: the fish lottery row's fields as the download and the cache carry them, and its date window.
#include "master/MasterFishLottery.h"

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// One static table of members and keys serves the JSON reading, the cache reading and the cache
// writing. Attribute and season are kept as the text that was read and turned into enums when
// asked for, while the date window is judged by Master.
const MasterRowReader<MasterFishLottery>& MasterFishLottery::reader()
{
    using R = MasterRowReader<MasterFishLottery>;
    static const R table{
        R::Field<&MasterFishLottery::id>("id"),
        R::Field<&MasterFishLottery::lotteryId>("lottery_id"),
        R::Field<&MasterFishLottery::attribute>("attribute"),
        R::Field<&MasterFishLottery::wait>("wait"),
        R::Field<&MasterFishLottery::countryLevel>("country_level"),
        R::Field<&MasterFishLottery::finishedQuestId>("finished_quest_id"),
        R::Field<&MasterFishLottery::season>("season"),
        R::Field<&MasterFishLottery::fishId>("fish_id"),
        R::Field<&MasterFishLottery::begDate>("beg_date"),
        R::Field<&MasterFishLottery::endDate>("end_date"),
        R::Field<&MasterFishLottery::date>("date"),
    };
    return table;
}

std::optional<MasterFishLottery> MasterFishLottery::FromJson(const engine::JsonValue& row)
{
    MasterFishLottery entry;
    if (!reader().ReadJson(row, entry)) {
        return std::nullopt;
    }
    return entry;
}

MasterFishLottery MasterFishLottery::FromCache(const engine::SerialInfo& entry)
{
    MasterFishLottery row;
    reader().ReadCache(entry, row);
    return row;
}

engine::SerialObject MasterFishLottery::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

MasterFishLottery::LotteryAttribute MasterFishLottery::Attribute() const
{
    // The name is parsed at each call, so an unknown one does not stop the row from being read.
    return EnumUtility::Parse<LotteryAttribute>(attribute.value_or(""));
}

GameDate::Season MasterFishLottery::Season() const
{
    return EnumUtility::Parse<GameDate::Season>(season.value_or(""));
}

// Answers for the dates alone. The row's country level, finished quest, season and attribute have
// no part in the result, so true does not mean that those conditions hold.
bool MasterFishLottery::TestLottery() const
{
    return Master::TestRangeLotteryDate(begDate.value_or(""), endDate.value_or(""));
}

} // namespace kingdom
