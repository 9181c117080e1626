// BattleData: one battle in progress: its kind, its fighters at twelve places, turns, result, reward, music and saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/MatchGroup.h"
#include "battle/RewardData.h"
#include "core/util/EnumTable.h"
#include "platform/engine/Math.h"
#include "world/areas/AreaName.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class BattleMember;
class GamePoint;
class HumanData;
class MonsterData;

// Lives in the world registry's battle list (WorldData::ListBattles). Every change of a saved field
// sets the shared change flag, so that "ws_battle" is written with the next save.
class BattleData {
public:
#define KINGDOM_BATTLE_LOCATION(X)                                                                   \
    X(AllyCenter, 0) X(AllyLeft, 1) X(AllyRight, 2) X(EnemyFrontLeft, 3) X(EnemyFrontCenter, 4)      \
    X(EnemyFrontRight, 5) X(EnemyMiddleLeft, 6) X(EnemyMiddleCenter, 7) X(EnemyMiddleRight, 8)         \
    X(EnemyBackLeft, 9) X(EnemyBackCenter, 10) X(EnemyBackRight, 11) X(Limit, 12)
    KINGDOM_ENUM_IN_CLASS(Location, int32_t, KINGDOM_BATTLE_LOCATION)
#undef KINGDOM_BATTLE_LOCATION
#define KINGDOM_BATTLE_RESULT(X) X(None, 0) X(Win, 1) X(Lose, 2)
    KINGDOM_ENUM_IN_CLASS(Result, uint8_t, KINGDOM_BATTLE_RESULT)
#undef KINGDOM_BATTLE_RESULT

    using PointArray = std::vector<std::shared_ptr<GamePoint>>;
    using MemberList = std::vector<std::shared_ptr<BattleMember>>;

    static constexpr int32_t AllyLimit = 3;
    static constexpr int32_t EnemyLimit = 9;
    // Turns of a limited battle.
    static constexpr int32_t LimitTurnCount = 6;

    static bool IsAllyLocation(int32_t l) { return l >= 0 && l <= 2; }
    static bool IsEnemyLocation(int32_t l) { return l >= 3 && l <= 11; }
    static bool IsEnemyFrontLocation(int32_t l) { return l >= 3 && l <= 5; }
    static bool IsEnemyMiddleLocation(int32_t l) { return l >= 6 && l <= 8; }
    static bool IsEnemyBackLocation(int32_t l) { return l >= 9 && l <= 11; }

    // A new battle with a new serial id, no fighters, turn 0 (changed).
    BattleData(::kingdom::MatchGroup group, AreaName area, std::optional<PointArray> points);
    ~BattleData();
    BattleData(const BattleData&) = delete;
    BattleData& operator=(const BattleData&) = delete;

    uint32_t BattleId() const { return battleId; }
    ::kingdom::MatchGroup MatchGroup() const { return matchGroup; }
    AreaName Area() const { return area; }
    const MemberList& Members() const { return members; }
    int32_t MembersCount() const { return static_cast<int32_t>(members.size()); }
    // The point of a location; null when the array is missing or shorter.
    std::shared_ptr<GamePoint> GetPoint(int32_t location) const;
    const std::optional<PointArray>& Points() const { return points; }

    static bool IsChanged() { return changeFlag; }
    static void SetIsChanged(bool value) { changeFlag = value; }
    static void ChangeCancel() { changeFlag = false; }
    // The id source of new battles (SaveInfo::NextBattleId); 0 without a world.
    static uint32_t NewSerialID();

    bool IsDungeon() const;
    bool IsMatch() const;
    bool IsMonster() const;
    bool IsMofu() const;
    bool IsBoss() const;
    bool IsEvent() const;
    bool IsPvp() const;
    bool IsFreeBattle() const;
    // Some fighter is the player.
    bool IsPlayerBattle() const { return Player() != nullptr; }

    // ---- Fighters ----

    // Null for id 0 or location Limit; the existing fighter when the creature already fights here.
    std::shared_ptr<BattleMember> AddMember(uint32_t add, int32_t nowHP, int32_t maxHP, int32_t nowSP, int32_t maxSP,
                                            int32_t agility, int32_t strength, int32_t spirit, int32_t location);
    // A monster with full HP and an empty SP gauge; null for none.
    std::shared_ptr<BattleMember> AddMember(const MonsterData* md, int32_t location);
    std::shared_ptr<BattleMember> FindMember(uint32_t who) const;
    // The first fighter standing at the location.
    std::shared_ptr<BattleMember> FindMemberAt(int32_t location) const;
    bool TestMember(uint32_t who) const { return FindMember(who) != nullptr; }
    // The fighter leaves; a monster also leaves the world. Nothing for 0 or a stranger.
    void RemoveMember(uint32_t remove);
    void RemoveAllMember();
    // Drops fighters whose creature no longer exists.
    void CleanMembers();

    MemberList AllyMembers() const;
    MemberList EnemyMembers() const;
    int32_t AllyCount() const;
    int32_t EnemyCount() const;
    int32_t EscapeEnemyCount() const;
    bool IsEscapeAllEnemy() const { return EscapeEnemyCount() == EnemyCount(); }
    std::shared_ptr<BattleMember> Player() const;
    bool IsAliveAlly() const;
    bool IsAliveEnemy() const;
    bool IsLose() const;
    bool IsWin() const { return !IsLose() && !IsAliveEnemy(); }
    // The HP fraction of the living fighters of a side; 0 when a sum is below 1.
    float AllyTotalHPPersent() const { return getTotalHPPersent(true); }
    float EnemyTotalHPPersent() const { return getTotalHPPersent(false); }
    std::vector<engine::GameObject*> MemberObjects() const;

    // Before each attacker acts: enemies step up into emptied rows; true when anyone moved.
    bool UpdateEnemyLocation();
    // Escaped monsters run off.
    void EscapeAnimation();

    // ---- Turns, result, reward ----

    int32_t Turn() const { return turn; }
    void ResetTurn();
    // 0 (no limit) for monster and mofu fights and the dragon, else 6.
    int32_t LimitTurn() const;
    // Begins the next turn; false once the limit is passed.
    bool NextTurn();
    Result CurrentResult() const { return currentResult; }
    void SetCurrentResult(Result value);

    // Draws the reward of the lottery for the citizen, retrying up to retryCount times.
    void SetReward(uint32_t rewardLotteryId, HumanData* hd, int32_t retryCount);
    // The reward of a won battle that not every enemy fled; none otherwise.
    std::optional<RewardData> GetRewardData() const;
    bool IsExistReward() const { return rewardData.has_value(); }
    RewardData::TreasureTypes TreasureType() const;
    std::string BGMName() const;

    void Save5792() const;
    // Null when the stream failed.
    static std::shared_ptr<BattleData> Load5792();

private:
    BattleData() = default;
    float getTotalHPPersent(bool isAlly) const;
    // Drops links to a fighter that leaves from the others' target lists.
    void forgetMember(const BattleMember* gone);

    uint32_t battleId = 0;
    ::kingdom::MatchGroup matchGroup = ::kingdom::MatchGroup::FreeBattle;
    Result currentResult = Result::None;
    int32_t turn = 0;
    std::optional<RewardData> rewardData;
    MemberList members;
    AreaName area = AreaName::unknown;
    std::optional<PointArray> points;

    static inline bool changeFlag = false;
};

} // namespace kingdom
