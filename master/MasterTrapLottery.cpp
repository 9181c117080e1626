// MasterTrapLottery: the trap-lottery row's fields as the download and the cache carry them.
#include "master/MasterTrapLottery.h"

#include "master/MasterRowReader.h"

namespace kingdom {

// Converts trap-lottery rows from download JSON, from cache entries and back to cache entries, all
// through one static key table. Both reads fill a default-built row, so a missing key leaves its
// field at 0 or empty. A JSON read that fails gives nullopt, not a half-filled row.
const MasterRowReader<MasterTrapLottery>& MasterTrapLottery::reader()
{
    using R = MasterRowReader<MasterTrapLottery>;
    static const R table{
        R::Field<&MasterTrapLottery::id>("id"),
        R::Field<&MasterTrapLottery::lotteryId>("lottery_id"),
        R::Field<&MasterTrapLottery::wait>("wait"),
        R::Field<&MasterTrapLottery::trapId>("trap_id"),
        R::Field<&MasterTrapLottery::date>("date"),
    };
    return table;
}

std::optional<MasterTrapLottery> MasterTrapLottery::FromJson(const engine::JsonValue& row)
{
    MasterTrapLottery lottery;
    if (!reader().ReadJson(row, lottery)) {
        return std::nullopt;
    }
    return lottery;
}

MasterTrapLottery MasterTrapLottery::FromCache(const engine::SerialInfo& entry)
{
    MasterTrapLottery lottery;
    reader().ReadCache(entry, lottery);
    return lottery;
}

engine::SerialObject MasterTrapLottery::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

} // namespace kingdom
