// MasterEnemyGroup: one row of the enemy-group table: a formation of up to nine enemies with a leader, a reward lottery and its experience.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterEnemyGroup {
public:
    static constexpr std::string_view SerialTypeName = "MasterEnemyGroup";
    // The enemy places: front row left, centre, right; middle row; back row.
    static constexpr int32_t EnemyNumLimit = 9;

    MasterEnemyGroup() = default;
    // Every key but "leader_enemy_id" is required; nullopt when one is missing, a number does not
    // read or a value is no JSON string.
    static std::optional<MasterEnemyGroup> FromJson(const engine::JsonValue& row);
    // nullopt when the entry lacks a whole-number key but "leader_enemy_id" (a missing "date" reads
    // as empty): such an entry makes the cached table unreadable.
    static std::optional<MasterEnemyGroup> FromCacheChecked(const engine::SerialInfo& entry);
    // The entry as far as it goes (missing numbers read 0).
    static MasterEnemyGroup FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t EnemyId_1() const { return enemyId_1; }
    uint32_t EnemyId_2() const { return enemyId_2; }
    uint32_t EnemyId_3() const { return enemyId_3; }
    uint32_t EnemyId_4() const { return enemyId_4; }
    uint32_t EnemyId_5() const { return enemyId_5; }
    uint32_t EnemyId_6() const { return enemyId_6; }
    uint32_t EnemyId_7() const { return enemyId_7; }
    uint32_t EnemyId_8() const { return enemyId_8; }
    uint32_t EnemyId_9() const { return enemyId_9; }
    // The enemy of place ofs (0 .. 8); 0 for an empty place and any other value.
    uint32_t GetEnemyId(int32_t ofs) const;
    // All nine places are empty.
    bool IsEmpty() const;
    uint32_t RewardLotteryId() const { return rewardLotteryId; }
    // 0: no leader.
    uint32_t LeaderEnemyId() const { return leaderEnemyId; }
    uint32_t Exp() const { return exp; }
    const std::string& Date() const { return date; }

private:
    static const MasterRowReader<MasterEnemyGroup>& reader();

    uint32_t id = 0;
    uint32_t enemyId_1 = 0;
    uint32_t enemyId_2 = 0;
    uint32_t enemyId_3 = 0;
    uint32_t enemyId_4 = 0;
    uint32_t enemyId_5 = 0;
    uint32_t enemyId_6 = 0;
    uint32_t enemyId_7 = 0;
    uint32_t enemyId_8 = 0;
    uint32_t enemyId_9 = 0;
    uint32_t rewardLotteryId = 0;
    uint32_t leaderEnemyId = 0;
    uint32_t exp = 0;
    std::string date;
};

} // namespace kingdom
