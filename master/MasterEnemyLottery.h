// MasterEnemyLottery: one row of the enemy-lottery table: a weighted choice of an enemy group with conditions on the date, the season, flags and a completed quest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"
#include "master/MasterLotteryCitizen.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterEnemyLottery {
public:
    static constexpr std::string_view SerialTypeName = "MasterEnemyLottery";
    // Condition bits of the flag field (bit 1 has no meaning).
    static constexpr uint32_t FlagLimitedEvent = 1;
    static constexpr uint32_t FlagAdultNotTraveler = 4;
    static constexpr uint32_t FlagWeaponSlash = 8;
    static constexpr uint32_t FlagWeaponBlow = 16;
    static constexpr uint32_t FlagWeaponShoot = 32;

    MasterEnemyLottery() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterEnemyLottery> FromJson(const engine::JsonValue& row);
    static MasterEnemyLottery FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t LotteryId() const { return lotteryId; }
    uint16_t Wait() const { return wait; }
    // 0: no encounter.
    uint32_t EnemyGroupId() const { return enemyGroupId; }
    GameDate::Season Season() const { return season; }
    uint32_t Flag() const { return flag; }
    const std::string& BegDate() const { return begDate; }
    const std::string& EndDate() const { return endDate; }
    const std::string& Date() const { return date; }
    uint32_t NeedQuestId() const { return needQuestId; }

    bool IsLimitedEvent() const { return (flag & FlagLimitedEvent) != 0; }
    bool IsAdultNotTraveler() const { return (flag & FlagAdultNotTraveler) != 0; }
    bool IsWeaponSlash() const { return (flag & FlagWeaponSlash) != 0; }
    bool IsWeaponBlow() const { return (flag & FlagWeaponBlow) != 0; }
    bool IsWeaponShoot() const { return (flag & FlagWeaponShoot) != 0; }

    // The date window, the season, the flags and the quest, in this order; hd null: drawn without a
    // citizen (the citizen's flags pass, a quest condition fails).
    bool TestLottery(const MasterLotteryCitizen* hd) const;
    // None passes; a season by today's season, a fixed day on that day; every other value fails,
    // and so does every value but None while the kingdom has no date.
    bool testSeason() const;
    bool testFlag(const MasterLotteryCitizen* hd) const;

private:
    static const MasterRowReader<MasterEnemyLottery>& reader();

    uint32_t id = 0;
    uint32_t lotteryId = 0;
    uint16_t wait = 0;
    uint32_t enemyGroupId = 0;
    GameDate::Season season = GameDate::Season::None;
    uint32_t flag = 0;
    std::string begDate;
    std::string endDate;
    std::string date;
    uint32_t needQuestId = 0;
};

} // namespace kingdom
