// MasterItemLottery: the item lottery row's fields as the download and the cache carry them, and its date test.
#include "master/MasterItemLottery.h"

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// Carries lottery rows between download, cache and memory through one field table, and answers
// their season and date questions. The season and both dates are kept as text and interpreted anew
// on each call, so the date answer can change while the row does not.
const MasterRowReader<MasterItemLottery>& MasterItemLottery::reader()
{
    using R = MasterRowReader<MasterItemLottery>;
    // The table reads into the members' own types: wait and num are uint16_t, so they end at 65535
    // although their getters return int32_t.
    static const R table{
        R::Field<&MasterItemLottery::id>("id"),
        R::Field<&MasterItemLottery::lotteryId>("lottery_id"),
        R::Field<&MasterItemLottery::wait>("wait"),
        R::Field<&MasterItemLottery::countryLevel>("country_level"),
        R::Field<&MasterItemLottery::finishedQuestId>("finished_quest_id"),
        R::Field<&MasterItemLottery::season>("season"),
        R::Field<&MasterItemLottery::itemId>("item_id"),
        R::Field<&MasterItemLottery::num>("num"),
        R::Field<&MasterItemLottery::begDate>("beg_date"),
        R::Field<&MasterItemLottery::endDate>("end_date"),
        R::Field<&MasterItemLottery::date>("date"),
    };
    return table;
}

std::optional<MasterItemLottery> MasterItemLottery::FromJson(const engine::JsonValue& row)
{
    MasterItemLottery lottery;
    if (!reader().ReadJson(row, lottery)) {
        return std::nullopt;
    }
    return lottery;
}

MasterItemLottery MasterItemLottery::FromCache(const engine::SerialInfo& entry)
{
    MasterItemLottery lottery;
    reader().ReadCache(entry, lottery);
    return lottery;
}

engine::SerialObject MasterItemLottery::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

GameDate::Season MasterItemLottery::Season() const
{
    // Handled before the parse, so a row without a season gives None without touching the
    // enumeration error state. Only a text that is present can set it.
    if (!season || season->empty()) {
        return GameDate::Season::None;
    }
    return EnumUtility::Parse<GameDate::Season>(*season);
}

bool MasterItemLottery::TestLottery() const
{
    // An absent date becomes an empty view, the same as an empty text. The views borrow the row's
    // strings and are needed only for the duration of the call.
    return Master::TestRangeLotteryDate(begDate ? std::string_view(*begDate) : std::string_view(),
                                        endDate ? std::string_view(*endDate) : std::string_view());
}

} // namespace kingdom
