// MasterDungeonLottery: the dungeon-lottery row's fields as the download and the cache carry them, and its party test.
#include "master/MasterDungeonLottery.h"

#include "battle/PartyManager.h"
#include "master/MasterRowReader.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Carries dungeon-lottery rows between JSON, the cache and memory through one shared field table,
// and decides whether a row's conditions hold for a party. Both TestLottery overloads settle the
// quest condition first and then the party conditions, which testFlag judges. The overload for a
// real party first turns the world's player and the party into the plain lottery records the tests
// work on. A member left out of the table would be neither read nor written.
const MasterRowReader<MasterDungeonLottery>& MasterDungeonLottery::reader()
{
    using R = MasterRowReader<MasterDungeonLottery>;
    static const R table{
        R::Field<&MasterDungeonLottery::id>("id"),
        R::Field<&MasterDungeonLottery::lotteryId>("lottery_id"),
        R::Field<&MasterDungeonLottery::wait>("wait"),
        R::Field<&MasterDungeonLottery::stageId>("stage_id"),
        R::Field<&MasterDungeonLottery::flag>("flag"),
        R::Field<&MasterDungeonLottery::finishedQuestId>("finished_quest_id"),
        R::Field<&MasterDungeonLottery::message>("message"),
        R::Field<&MasterDungeonLottery::date>("date"),
    };
    return table;
}

std::optional<MasterDungeonLottery> MasterDungeonLottery::FromJson(const engine::JsonValue& row)
{
    MasterDungeonLottery lottery;
    // A failed read drops the whole row, so a half-filled one never reaches the caller.
    if (!reader().ReadJson(row, lottery)) {
        return std::nullopt;
    }
    return lottery;
}

MasterDungeonLottery MasterDungeonLottery::FromCache(const engine::SerialInfo& entry)
{
    MasterDungeonLottery lottery;
    reader().ReadCache(entry, lottery);
    return lottery;
}

engine::SerialObject MasterDungeonLottery::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

bool MasterDungeonLottery::TestLottery(const MasterLotteryParty* pd, const MasterLotteryCitizen* player) const
{
    // Quest id 0 means no quest condition. Otherwise a null player fails here, before the party is
    // looked at.
    if (finishedQuestId != 0 && !(player && player->IsCompletedQuest(finishedQuestId))) {
        return false;
    }
    return testFlag(pd);
}

bool MasterDungeonLottery::TestLottery(const PartyManager::PartyData* pd) const
{
    const HumanData* player = WorldData::PlayerData();
    const std::optional<MasterLotteryCitizen> playerRecord =
        player ? std::optional<MasterLotteryCitizen>(MasterLotteryCitizen::Of(*player)) : std::nullopt;
    if (finishedQuestId != 0 && !(playerRecord && playerRecord->IsCompletedQuest(finishedQuestId))) {
        return false;
    }
    // The party is dereferenced below, so null is settled here, with the same answer testFlag
    // gives for no party.
    if (!pd) {
        return true;
    }
    const MasterLotteryParty party = MasterLotteryParty::Of(*pd);
    return testFlag(&party);
}

bool MasterDungeonLottery::testFlag(const MasterLotteryParty* pd) const
{
    if (!pd) {
        return true;
    }
    bool player = false;
    bool slash = false;
    bool blow = false;
    bool shoot = false;
    bool imu = false;
    bool knight = false;
    bool striker = false;
    bool gunner = false;
    int32_t humans = 0;
    for (const MasterLotteryCitizen& member : pd->Members) {
        if (!member.IsActive) {
            continue;
        }
        // One active adult human rejects the row at once; adults who are not human are passed
        // over.
        if (IsChildOnly() && member.IsHuman && member.IsAdult) {
            return false;
        }
        // The weapon conditions look at the player's own weapon, not at those of companions.
        if (member.IsPlayer) {
            player = true;
            slash = slash || member.Weapon == WeaponAttribute::Slash;
            blow = blow || member.Weapon == WeaponAttribute::Blow;
            shoot = shoot || member.Weapon == WeaponAttribute::Shoot;
        }
        if (member.IsHuman) {
            ++humans;
            knight = knight || member.IsKnight;
            striker = striker || member.IsStriker;
            gunner = gunner || member.IsGunner;
        } else {
            imu = imu || member.IsImu;
        }
    }
    // Each clause reads "bit clear, or condition met", so an unset bit cannot reject. The member
    // counts are minimums: three active humans also meet the two-member bit.
    return (!IsPlayer() || player) && (!IsTwoMember() || humans >= 2) && (!IsThreeMember() || humans >= 3) &&
           (!IsImu() || imu) && (!IsKnight() || knight) && (!IsStriker() || striker) && (!IsGunner() || gunner) &&
           (!IsWeaponSlash() || slash) && (!IsWeaponBlow() || blow) && (!IsWeaponShoot() || shoot);
}

} // namespace kingdom
