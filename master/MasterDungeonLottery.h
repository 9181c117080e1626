// MasterDungeonLottery: one row of the dungeon-lottery table: a weighted choice of the next stage with conditions on the party and a completed quest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"
#include "master/MasterLotteryCitizen.h"

namespace kingdom {

class PartyData;

template <class Row>
class MasterRowReader;

class MasterDungeonLottery {
public:
    static constexpr std::string_view SerialTypeName = "MasterDungeonLottery";

    // Condition bits of the flag field.
#define KINGDOM_MASTER_DUNGEON_FLAGS(X)                                                               \
    X(None, 0) X(onlyPlayerParty, 1) X(onlyTwoMember, 2) X(onlyThreeMember, 4) X(onlyImuMember, 8)     \
    X(onlyKnightMember, 16) X(onlyStrikerMember, 32) X(onlyGunnerMember, 64) X(onlyChildParty, 128)    \
    X(confirm, 256) X(weaponSlash, 512) X(weaponBlow, 1024) X(weaponShoot, 2048)
    KINGDOM_ENUM_IN_CLASS(dungeonFlags, uint32_t, KINGDOM_MASTER_DUNGEON_FLAGS)
#undef KINGDOM_MASTER_DUNGEON_FLAGS

    MasterDungeonLottery() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterDungeonLottery> FromJson(const engine::JsonValue& row);
    static MasterDungeonLottery FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t LotteryId() const { return lotteryId; }
    uint16_t Wait() const { return wait; }
    // 0: keep the stage's next stage.
    uint32_t StageId() const { return stageId; }
    uint32_t Flag() const { return flag; }
    uint32_t FinishedQuestId() const { return finishedQuestId; }
    const std::string& Message() const { return message; }
    const std::string& Date() const { return date; }

    bool HasFlag(dungeonFlags bit) const { return (flag & static_cast<uint32_t>(bit)) != 0; }
    bool IsPlayer() const { return HasFlag(dungeonFlags::onlyPlayerParty); }
    bool IsTwoMember() const { return HasFlag(dungeonFlags::onlyTwoMember); }
    bool IsThreeMember() const { return HasFlag(dungeonFlags::onlyThreeMember); }
    bool IsImu() const { return HasFlag(dungeonFlags::onlyImuMember); }
    bool IsKnight() const { return HasFlag(dungeonFlags::onlyKnightMember); }
    bool IsStriker() const { return HasFlag(dungeonFlags::onlyStrikerMember); }
    bool IsGunner() const { return HasFlag(dungeonFlags::onlyGunnerMember); }
    bool IsChildOnly() const { return HasFlag(dungeonFlags::onlyChildParty); }
    bool IsConfirm() const { return HasFlag(dungeonFlags::confirm); }
    bool IsWeaponSlash() const { return HasFlag(dungeonFlags::weaponSlash); }
    bool IsWeaponBlow() const { return HasFlag(dungeonFlags::weaponBlow); }
    bool IsWeaponShoot() const { return HasFlag(dungeonFlags::weaponShoot); }

    // The quest condition on the player's record (player null: no player, so a quest condition
    // fails), then the party test.
    bool TestLottery(const MasterLotteryParty* pd, const MasterLotteryCitizen* player) const;
    // The same for a real party (pd null: no party), with the world's player for the quest condition.
    bool TestLottery(const PartyData* pd) const;
    // The party conditions over the active members; pd null (no party) passes.
    bool testFlag(const MasterLotteryParty* pd) const;

private:
    static const MasterRowReader<MasterDungeonLottery>& reader();

    uint32_t id = 0;
    uint32_t lotteryId = 0;
    uint16_t wait = 0;
    uint32_t stageId = 0;
    uint32_t flag = 0;
    uint32_t finishedQuestId = 0;
    std::string message;
    std::string date;
};

} // namespace kingdom
