// PartyManager: the registry of dungeon parties (parties, their members and gathered rewards) with the creatures still to be brought out of a dungeon, and its saved record "ws_party".
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/PartyList.h"
#include "battle/RewardData.h"
#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "economy/ItemData.h"
#include "core/util/EnumTable.h"
#include "economy/ArticleData.h"
#include "master/ArticleType.h"
#include "master/ItemType.h"
#include "master/MasterTrap.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class AnimalData;
class DungeonData;
class HumanData;
class MasterEnemyGroup;
class PartyManager;

// How a member stands in its party (PartyManager::PartyData::Condition).
#define KINGDOM_PARTY_CONDITION(X) X(Active, 0) X(Exit, 1) X(Dead, 2) X(Finish, 3)
KINGDOM_ENUM(PartyCondition, uint8_t, KINGDOM_PARTY_CONDITION)
#undef KINGDOM_PARTY_CONDITION

// One creature of a party (PartyManager::PartyData::PartyMember). Leaving only changes the
// condition; the entry stays.
class PartyMember {
public:
    static constexpr size_t RewardExpCount = 3;      // one per ability (Agility, Strength, Spirit)
    static constexpr size_t RewardSkillExpCount = 7; // one per skill slot (None .. SpSkill)

    // A new Active member: zero experience counters, no reward list.
    explicit PartyMember(const AnimalData& ad);

    PartyCondition GetCondition() const { return condition; }
    bool IsActive() const { return condition == PartyCondition::Active; }
    bool IsExit() const { return condition == PartyCondition::Exit; }
    bool IsDead() const { return condition == PartyCondition::Dead; }
    uint32_t Who() const { return member; }
    uint32_t AnimalId() const { return member; }

    // The creature of the world registry with the member's id; null when it is gone.
    std::shared_ptr<AnimalData> GetAnimal() const;
    // The creature as a citizen; null for another kind or a missing creature.
    HumanData* GetHuman() const;

    // Forwarded to the creature; false or None when it is missing.
    bool IsPlayer() const;
    bool IsHuman() const;
    bool IsImu() const;
    bool IsAdult() const;
    bool IsMale() const;
    bool IsDungeon() const;
    void SetDungeonFlag(bool on) const;
    // A citizen whose shown institution is that one (wrap slot first, else the costume).
    bool IsKnight() const;
    bool IsStriker() const;
    bool IsGunner() const;
    // The attribute of the creature's carried weapon.
    ::kingdom::WeaponAttribute WeaponAttribute() const;
    // The creature wears the look of one of the player's stored characters.
    bool IsWrapSlotPC() const;
    // The wrap slot's names when there is one; none without a creature.
    std::optional<std::string> Name() const;
    std::optional<std::string> FullName() const;
    bool IsView() const;
    WeaponData Weapon() const;
    std::optional<std::vector<SkillData>> Skills() const;
    SkillData GetActiveSkill(SkillSlot slot) const;
    bool IsHaveWeapon(uint32_t id) const;
    bool IsHaveSkill(uint32_t id) const;

    // The run's gathered experience: none when absent (a loaded count of 0).
    const std::optional<std::vector<int32_t>>& RewardExps() const { return rewardExps; }
    const std::optional<std::vector<int32_t>>& RewardSkillExps() const { return rewardSkillExps; }
    const std::optional<std::vector<RewardData>>& Rewards() const { return rewards; }
    int32_t RewardCount() const { return rewards ? static_cast<int32_t>(rewards->size()) : 0; }
    // Appends to the reward list (made on first use).
    void AppendReward(const RewardData& reward);

    int32_t PrevHP() const { return prevHP; }
    int32_t PrevSP() const { return prevSP; }
    void SetHPSP(int32_t prevHp, int32_t nowHp, int32_t prevSp, int32_t nowSp);
    // The chance in percent that the member gives up at the next choice; a citizen held
    // for a scheduled event reads 101 (he always leaves).
    int32_t RetireRate() const;

    // ---- Run values ----

    // The shown parameter (code: an AnimalData::ParamCode value, Agility 0, Strength 1,
    // Spirit 2) with its enchant boost, the run's status boost when asked, and for the
    // player with an Active pet the pet's boost of that parameter; 0..384.
    int32_t GetParamValue(int32_t code, bool isStatusBoost) const;
    int32_t GetAgility() const { return GetParamValue(0, true); }
    int32_t GetStrength() const { return GetParamValue(1, true); }
    int32_t GetSpirit() const { return GetParamValue(2, true); }
    int32_t GetTotalValue3S(bool isStatusBoost) const;
    int32_t GetAverageValue3S(bool isStatusBoost) const { return GetTotalValue3S(isStatusBoost) / 3; }
    // (Agility + Spirit + 3 x Strength) x 4 / 5 without the status boost; 0 without a
    // creature.
    int32_t MaxHP() const;
    int32_t MaxSP() const { return GetTotalValue3S(false) / 6 + 75; }
    // Clamped to 0..MaxHP (0..MaxSP); a change keeps the old value as the previous one.
    void SetNowHP(int32_t value);
    void AddHP(int32_t value);
    void SetNowSP(int32_t value);
    void AddSP(int32_t value);
    int32_t NowHP() const { return nowHP; }
    int32_t NowSP() const { return nowSP; }
    // Percentages truncated and clamped to 0..100 (0..1); 0 for no HP or no maximum.
    int32_t NowHPPersent() const;
    float NowHPPersentF() const;
    int32_t NowSPPersent() const;
    bool IsMaxHP() const { return nowHP >= MaxHP(); }
    bool IsMaxSP() const { return nowSP >= MaxSP(); }
    bool IsEmptyHP() const { return nowHP == 0; }
    // A third of the maximum or less left.
    bool IsVergeOfDeath() const;
    // Gathered parameter experience: the dungeon category's factor, then the run's
    // experience boost on top; nothing below 1.
    void AddRewardExp(int32_t code, int32_t value);
    int32_t GetRewardExp(int32_t code) const;

    // Skill experience gathered for a slot (added when value > 0).
    void AddRewardSkillExp(SkillSlot slot, int32_t value);
    int32_t GetRewardSkillExp(SkillSlot slot) const;
    // The creature's share of an experience total for one parameter; 0 without a creature.
    int32_t GetParamExpFromWeapon(int32_t code, int32_t total) const;

    // ---- Rewards ----

    // Appends to the reward list (made on first use).
    void AddReward(const RewardData& reward) { AppendReward(reward); }
    // The explore points of the gathered rewards (event points in an event dungeon that is
    // no job dungeon); 0 without a reward list.
    int32_t RewardExplorePointTotal() const;
    // A citizen takes what he gathered: parameter experience (doubled below the maximum for
    // a child with his parent), skill experience, weapons, items and skills; the list empties.
    void receiveRewards(bool isPlayersParty, bool isParentParty);
    void removeRewards() { rewards.reset(); }

    // ---- Bag and hand (citizens only) ----

    // The last stack in bag order with an id in [idMin, idMax] (or of the type); None when none.
    ItemData FindBagItem(uint32_t idMin, uint32_t idMax) const;
    ItemData FindBagItem(ItemType type) const;
    // The citizen's bag gains (a negative count removes) the item; 0 for a pet.
    int32_t AddItem(uint32_t what, int32_t count) const;
    // The hand holds an amulet.
    bool IsUseAmulet() const;
    // Takes the amulet in hand and raises HP by its effect in percent of the maximum HP.
    bool UseAmulet(const ItemData& item);
    // A held amulet is put away and one of it taken from the bag.
    void RemoveAmulet() const;

    // The citizen's personal rate of giving up a dungeon; 0 for a pet or a missing creature.
    int32_t GetDungeonAbortValue() const;

    // A trap's effect: avoided by the parameter it names, cut by the weapon's defence for
    // damage; with test set only the result. 0 for a pet.
    int32_t Trap(const MasterTrap& trap, bool test);
    // The parameter (with the status boost) that avoids a trap; 0 for an unavoidable one.
    int32_t getTrapParam(TrapParamator paramator) const;
    // The chance of giving up after this step: night, low HP (eased for the player's kin
    // and best friends) and the stage's exit rate against the member's strength.
    void UpdateRetireRate(bool isKeep);

    // Ends or continues the membership: a clear gives happiness, an exit or finish receives
    // the rewards and the run's clear points, a death drops the rewards, tires and saddens
    // (a non-player citizen still gets half the points); then the condition becomes cond.
    void FinishStage(PartyCondition cond, bool isPlayersParty, bool isParentParty);

    // condition, member, rewardExps, rewardSkillExps, rewards, prevHP, nowHP, prevSP, nowSP.
    void Save5792() const;
    static PartyMember Load5792();

private:
    PartyMember() = default;

    PartyCondition condition = PartyCondition::Active;
    uint32_t member = 0;
    std::optional<std::vector<int32_t>> rewardExps;
    std::optional<std::vector<int32_t>> rewardSkillExps;
    std::optional<std::vector<RewardData>> rewards;
    int32_t prevHP = 0;
    int32_t nowHP = 0;
    int32_t prevSP = 0;
    int32_t nowSP = 0;
    mutable int32_t retireRate = 0; // not saved; a reservation raises it on reading
    // Not saved: the party that holds the member (its run record and pet).
    const PartyData* party = nullptr;

    friend class PartyData;
};

// A group of at most four creatures exploring one dungeon area together, with its run record
// (PartyManager::PartyData).
class PartyData {
public:
    using Condition = PartyCondition;
#define KINGDOM_PARTY_RESULT(X) X(Ready, 0) X(Explore, 1) X(Finished, 2)
    KINGDOM_ENUM_IN_CLASS(Result, uint8_t, KINGDOM_PARTY_RESULT)
#undef KINGDOM_PARTY_RESULT

    static constexpr int32_t HumanMembersLimit = 3;
    static constexpr int32_t AllMembersLimit = 4;

    using PartyMember = kingdom::PartyMember;

    // A Ready party for the dungeon of area, led by leader (the leader joins Active).
    PartyData(AreaName area, HumanData& leader);
    ~PartyData();
    PartyData(const PartyData&) = delete;
    PartyData& operator=(const PartyData&) = delete;

    // The run record; null for a loaded party saved without one.
    DungeonData* Data() const { return dungeonData.get(); }
    // The run's dungeon area; unknown without a run record.
    AreaName DungeonArea() const;
    Result PartyResult() const { return partyResult; }
    bool IsReady() const { return partyResult == Result::Ready; }
    bool IsFinished() const { return partyResult == Result::Finished; }

    const std::vector<PartyMember>& Members() const { return listMembers; }
    int32_t MembersCount() const { return static_cast<int32_t>(listMembers.size()); }
    // The Active members in order (pointers into the list, valid until it grows).
    std::vector<const PartyMember*> ActiveMember() const;
    int32_t ActiveMemberCount() const;
    // No Active member.
    bool IsEmpty() const { return ActiveMemberCount() == 0; }
    // The member at index i; null outside 0 .. count - 1.
    const PartyMember* GetMember(int32_t i) const;
    // The member with that id in any condition; null when none.
    PartyMember* FindMember(uint32_t id);
    const PartyMember* FindMember(uint32_t id) const;
    // An Active member with that id.
    bool TestMember(uint32_t id) const;

    // The first member as a citizen while that member is Active; else null.
    HumanData* Leader() const;
    // The first Active member who is the player; null when none.
    const PartyMember* GetPlayer() const;
    bool IsPlayersParty() const { return GetPlayer() != nullptr; }
    // The first Active pet member; null when none.
    const PartyMember* FindImu() const;
    bool IsImu() const { return FindImu() != nullptr; }

    // A creature already in the list (any condition) is not added again; otherwise it joins
    // Active with its dungeon flag set.
    void AddMember(const AnimalData& add);
    // The party is Finished.
    void EndExplore() { partyResult = Result::Finished; }
    // The run enters that stage.
    void ChangeStage(uint32_t stageId);
    // The stage named by the next-stage lottery row drawn for this stage when it still passes
    // its test, else the stage's next stage; false when both give 0.
    bool ChangeNextStage();

    // The party sets off: every member is brought into the dungeon area (a player outside it
    // and not yet inside leaves), the citizens drop their other dungeon plans and grow fond of
    // each other, and the run enters the first stage.
    void StartExplore();
    // Each ends (or continues) a membership; false when the id is no member.
    bool StageClear(uint32_t who);
    bool Exit(uint32_t who);
    bool DeadEnd(uint32_t who);
    bool DeadEnd(PartyMember& pm);
    bool Finish(uint32_t who, bool isPlayersParty, bool isParentParty);
    // A member in a dungeon leaves as dead (queued to be brought out when he stands in the
    // dungeon area; the Result is untouched): true. A flagged non-member loses the flag; then and
    // without the flag a citizen goes home: false.
    bool CancelEnd(AnimalData* ad);
    // Another Active citizen member is me's parent (an adult) or child (still a child), and
    // one of the two is the player; false for id 0.
    bool IsParentParty(uint32_t me) const;

    // ---- Rewards ----

    // Shares a reward among the Active citizen members (the player or those without a wrap
    // slot): an equal share of items, the remainder to receivers in random order, and for an
    // owned weapon or skill a swap, powerup or dust item.
    void AddReward(ArticleType type, uint32_t id, int32_t count, RewardData::TreasureTypes treasureType);
    int32_t RewardExplorePointTotal(uint32_t who) const;
    // The member's share of his gathered experience of a parameter; 0 for no member.
    int32_t GetRewardExp(uint32_t who, int32_t code) const;
    // Only for an Active citizen member who is the player or wears no wrap slot.
    void AddRewardExp(uint32_t who, int32_t code, int32_t value);

    // ---- The silent run of a non-player party ----

    // Order in which a member considers his items.
    static constexpr std::array<ItemType, 5> silentUseBoostItemTypes{
        ItemType::Trap, ItemType::EnemyAvoid, ItemType::TrapAvoid, ItemType::StatusBoost, ItemType::ExpBoost};

    // One step: straight to the next event (or the stage's end, its boss and the clear); true
    // when a stage was cleared and the party entered the next one.
    bool SilentStep();
    // Members give up between stages (everybody when the player leaves an event dungeon or the
    // party of a premium area has no player); the members who left, none when nobody did.
    std::optional<std::vector<uint32_t>> ThinkNextStageForNPC(bool isUpdateRate, bool pcExit);
    // A battle against the group; afterwards the members without HP are dead. Whether it was won.
    bool battle(uint32_t enemyGroupId);
    bool SilentBattle(uint32_t enemyGroupId);
    // The battle by formula: HP lost against the stage's exit rate, spoils and experience.
    bool SilentBattle(const MasterEnemyGroup& group);

    // dungeon presence (+ the run record), member count, members, partyResult.
    bool Save5792() const;
    // Null when the stream failed.
    static std::shared_ptr<PartyData> Load5792();

private:
    PartyData() = default;
    friend class PartyManager;

    // A creature that left while standing in the dungeon area waits to be brought out; the
    // party is Finished once no member is Active.
    void afterLeave(const PartyMember& pm);

    bool silentStageClear();
    void silentEnemyEvent();
    void silentRewardEvent();
    void silentTrapEvent();
    bool thinkUseBoostItem(PartyMember& pm);
    bool thinkUseAmulet(PartyMember& pm);
    // The Active members' ids in order (leaving changes the list while it is walked).
    std::vector<uint32_t> activeIds() const;

    std::shared_ptr<DungeonData> dungeonData;
    std::vector<PartyMember> listMembers;
    Result partyResult = Result::Ready;
};

// One instance lives in the world registry (WorldData::DungeonPartys). Every operation that changes
// a party or the wait-return list marks the registry changed.
class PartyManager {
public:
    using PartyData = kingdom::PartyData;
    using PartyList = kingdom::PartyList;

    // A new world's registry: empty lists, marked changed.
    PartyManager() = default;

    bool IsChanged() const { return changeFlag; }
    void SetIsChanged(bool value) { changeFlag = value; }

    // ---- Creatures waiting to be brought out of a dungeon ----

    // Appended without a duplicate test.
    void AddWaitReturns(uint32_t who);
    // Removes the first occurrence.
    void DelWaitReturns(uint32_t who);
    bool IsWaitReturns(uint32_t who) const;
    int32_t LeftWaitReturns() const { return static_cast<int32_t>(waitReturns.size()); }
    const std::vector<uint32_t>& WaitReturns() const { return waitReturns; }

    // ---- The silent simulation ----

    // One pass over every party of the world tick: members who cannot go on drop out, empty
    // parties finish, exploring ones take their silent steps and finished ones are removed.
    void SilentDungeon();
    // The player leaves his party; the others may go on as a non-player party.
    void ExitPlayer();
    // Brings the waiting creatures out (PartyManagerReturn.cpp): the land of the dead keeps its
    // own, any other goes to the exit area of its area (one without an exit stays listed); a
    // creature in an event outside a dungeon is not moved but counts as returned. The player
    // waits while his dungeon flag is set and then ends his membership as dead. The returned
    // leave the list with their dungeon flag cleared; finished parties are removed.
    void RecoverArea();

    // ---- Parties ----

    const PartyList& ListPartys() const { return listPartys; }
    // The Ready parties of that dungeon area, in list order.
    PartyList ReadyList(AreaName area) const;
    // The first party that is not Finished and has who as an Active member; null when none.
    std::shared_ptr<PartyData> Find(uint32_t who) const;
    PartyList FindAll(uint32_t who) const;
    // The Ready parties of the area with at most 2 members (any condition).
    PartyList ScanFreeParty(AreaName area) const;
    // The leader's unfinished party when it has one; otherwise a new Ready party for the area's
    // dungeon, none when that dungeon has no first stage.
    std::shared_ptr<PartyData> CreateParty(AreaName area, HumanData* leader);
    // add joins the leader's party (at most 4 members); a citizen Active in another party leaves
    // it first when the leader is the player or that party must be dissolved.
    bool AddParty(HumanData* leader, AnimalData* add);

    // End memberships in the party of who; false when who is in no unfinished party.
    bool Exit(uint32_t who);
    // The party of who (or the given one) departs; false when there is none.
    bool Departure(const std::shared_ptr<PartyData>& pd);
    bool Departure(uint32_t who) { return Departure(Find(who)); }
    // A creature in a dungeon leaves its party as dead (queued to be brought out when it stands in
    // the dungeon area): true. A flagged non-member loses the flag; then and without the flag a
    // citizen goes home: false.
    bool CancelEnd(AnimalData* ad);
    bool DeadEnd(uint32_t who);
    // Every Active member of who's party finishes.
    bool Finish(uint32_t who);

    // who's party shares the reward (nothing for id 0 or a count below 1).
    void AddReward(uint32_t who, ArticleType type, uint32_t id, int32_t count, RewardData::TreasureTypes treasureType);
    // The member's gathered explore points and rewards; 0 or none in no unfinished party.
    int32_t RewardExplorePointTotal(uint32_t who) const;
    std::optional<std::vector<RewardData>> Rewards(uint32_t who) const;

    // A citizen left the world: his first Active membership in any party dies; false for none.
    bool GoneDungeon(const HumanData* man);
    // Removes the Finished parties.
    void CleanPartys();
    // After a load: the Active members of Ready parties who stand outside the dungeon area leave.
    void Rescue5584();

    // wait-return list (presence, count, ids), party count, the parties (stopping at an error).
    bool Save5792() const;
    static std::shared_ptr<PartyManager> Load5792();

private:
    bool changeFlag = true;
    std::vector<uint32_t> waitReturns;
    PartyList listPartys;
};

} // namespace kingdom
