// MasterRewardLottery: the reward lottery row's fields as the download and the cache carry them, and its condition test.
#include "master/MasterRewardLottery.h"

#include "master/Master.h"
#include "master/MasterCitizenBits.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// Describes the row's fields once, in a table that drives reading a downloaded row, reading a
// cache entry and writing one. A download can fail as a whole, while a cache entry always yields a
// row, with defaults where a value is missing or unreadable. Apart from that, the condition test
// decides from the flag bits whether a row may take part in a draw.
const MasterRowReader<MasterRewardLottery>& MasterRewardLottery::reader()
{
    using R = MasterRowReader<MasterRewardLottery>;
    static const R table{
        R::Field<&MasterRewardLottery::id>("id"),
        R::Field<&MasterRewardLottery::lotteryId>("lottery_id"),
        R::Field<&MasterRewardLottery::wait>("wait"),
        R::Field<&MasterRewardLottery::articleType>("article_type"),
        R::Field<&MasterRewardLottery::articleId>("article_id"),
        R::Field<&MasterRewardLottery::num>("num"),
        R::Field<&MasterRewardLottery::flag>("flag"),
        R::Field<&MasterRewardLottery::date>("date"),
    };
    return table;
}

std::optional<MasterRewardLottery> MasterRewardLottery::FromJson(const engine::JsonValue& row)
{
    MasterRewardLottery lottery;
    // Fields before the failing one are already filled in by then, so the half-read row is
    // dropped. A wait of "70000", for example, does not fit 16 bits and fails the row.
    if (!reader().ReadJson(row, lottery)) {
        return std::nullopt;
    }
    return lottery;
}

MasterRewardLottery MasterRewardLottery::FromCache(const engine::SerialInfo& entry)
{
    MasterRewardLottery lottery;
    reader().ReadCache(entry, lottery);
    return lottery;
}

engine::SerialObject MasterRewardLottery::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

bool MasterRewardLottery::TestLottery(const MasterLotteryCitizen* hd, bool isImu) const
{
    if (IsLimitedEvent()) {
        const MasterLimitedEvent* active = Master::GetLimitedEventRecord();
        if (!active || !active->IsHoldingPeriod()) {
            return false;
        }
    }
    // The bit restricts in one direction only: a row without it also passes in an Imu draw.
    if (IsImu() && !isImu) {
        return false;
    }
    // With flag 10 (Imu 2 + slash 8), an Imu draw without a citizen passes here and the slash bit
    // goes untested.
    if (!hd) {
        return true;
    }
    return TestCitizenBits(*hd, IsAdultNotTraveler(), IsWeaponSlash(), IsWeaponBlow(), IsWeaponShoot());
}

} // namespace kingdom
