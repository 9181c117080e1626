// MasterEnemyGroup: the enemy-group row's fields as the download and the cache carry them, and its enemy places.
#include "master/MasterEnemyGroup.h"

#include "master/MasterRowReader.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

// The table marks each key but "leader_enemy_id" as required, and that mark decides whether
// FromJson accepts a row. The cache has two ways in: FromCacheChecked first verifies the number
// keys and then hands over to FromCache, which reads without reporting anything missing.
// GetEnemyId turns a place into its member, and IsEmpty is built on it.
const MasterRowReader<MasterEnemyGroup>& MasterEnemyGroup::reader()
{
    using R = MasterRowReader<MasterEnemyGroup>;
    static const R table{
        R::Field<&MasterEnemyGroup::id>("id", R::Required),
        R::Field<&MasterEnemyGroup::enemyId_1>("enemy_id_1", R::Required),
        R::Field<&MasterEnemyGroup::enemyId_2>("enemy_id_2", R::Required),
        R::Field<&MasterEnemyGroup::enemyId_3>("enemy_id_3", R::Required),
        R::Field<&MasterEnemyGroup::enemyId_4>("enemy_id_4", R::Required),
        R::Field<&MasterEnemyGroup::enemyId_5>("enemy_id_5", R::Required),
        R::Field<&MasterEnemyGroup::enemyId_6>("enemy_id_6", R::Required),
        R::Field<&MasterEnemyGroup::enemyId_7>("enemy_id_7", R::Required),
        R::Field<&MasterEnemyGroup::enemyId_8>("enemy_id_8", R::Required),
        R::Field<&MasterEnemyGroup::enemyId_9>("enemy_id_9", R::Required),
        R::Field<&MasterEnemyGroup::rewardLotteryId>("reward_lottery_id", R::Required),
        R::Field<&MasterEnemyGroup::leaderEnemyId>("leader_enemy_id"),
        R::Field<&MasterEnemyGroup::exp>("exp", R::Required),
        R::Field<&MasterEnemyGroup::date>("date", R::Required),
    };
    return table;
}

std::optional<MasterEnemyGroup> MasterEnemyGroup::FromJson(const engine::JsonValue& row)
{
    MasterEnemyGroup group;
    if (!reader().ReadJson(row, group)) {
        return std::nullopt;
    }
    return group;
}

std::optional<MasterEnemyGroup> MasterEnemyGroup::FromCacheChecked(const engine::SerialInfo& entry)
{
    // This list repeats by hand the number keys that the table marks as required, so a new
    // required number has to be added in both places. "date" is left out because it is text,
    // "leader_enemy_id" because it is optional.
    static constexpr std::string_view numberKeys[] = {
        "id",         "enemy_id_1", "enemy_id_2", "enemy_id_3", "enemy_id_4",        "enemy_id_5",
        "enemy_id_6", "enemy_id_7", "enemy_id_8", "enemy_id_9", "reward_lottery_id", "exp",
    };
    for (std::string_view key : numberKeys) {
        const engine::SerialValue* value = entry.Find(key);
        // The pointer is tested first because a missing key gives null; a value that does not
        // convert to uint32_t is refused in the same way.
        if (!value || !value->ToUInt32()) {
            return std::nullopt;
        }
    }
    return FromCache(entry);
}

MasterEnemyGroup MasterEnemyGroup::FromCache(const engine::SerialInfo& entry)
{
    MasterEnemyGroup group;
    reader().ReadCache(entry, group);
    return group;
}

engine::SerialObject MasterEnemyGroup::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

uint32_t MasterEnemyGroup::GetEnemyId(int32_t ofs) const
{
    // Places count from 0 but the members from 1: place 0 is enemyId_1 and place 8 is enemyId_9.
    // Negative values and 9 or more reach the default.
    switch (ofs) {
    case 0:
        return enemyId_1;
    case 1:
        return enemyId_2;
    case 2:
        return enemyId_3;
    case 3:
        return enemyId_4;
    case 4:
        return enemyId_5;
    case 5:
        return enemyId_6;
    case 6:
        return enemyId_7;
    case 7:
        return enemyId_8;
    case 8:
        return enemyId_9;
    default:
        return 0;
    }
}

bool MasterEnemyGroup::IsEmpty() const
{
    // The first occupied place ends the search. The leader, the reward lottery and the experience
    // play no part, so a group with only those set still counts as empty.
    for (int32_t ofs = 0; ofs < EnemyNumLimit; ++ofs) {
        if (GetEnemyId(ofs) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace kingdom
