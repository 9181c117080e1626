// DungeonData: one party's run through a dungeon: its area, stage, step, the next event and where it waits, the stage's event counts, the boosts in force and the exploration points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "master/ItemType.h"
#include "master/MasterDungeon.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class HumanData;
class MasterDungeon;
class MasterDungeonLottery;
class MasterDungeonStage;
class MasterEnemyLottery;
class MasterLimitedEvent;
class MasterRewardLottery;
class MasterTrapLottery;
class PartyData;

// The dungeon and stage rows are looked up at each use (the registry may reload its tables); a
// missing row makes every value read from it 0, empty or false.
class DungeonData {
public:
#define KINGDOM_DUNGEON_EVENT(X) X(None, 0) X(Enemy, 1) X(Reward, 2) X(Trap, 3) X(Boss, 4)
    KINGDOM_ENUM_IN_CLASS(Event, uint8_t, KINGDOM_DUNGEON_EVENT)
#undef KINGDOM_DUNGEON_EVENT

    static constexpr int32_t eventCountMax = 4;

    // A new run in the dungeon of that area: no stage yet, no points, four zero event counts.
    explicit DungeonData(uint16_t areaName);
    explicit DungeonData(AreaName area) : DungeonData(static_cast<uint16_t>(area)) {}

    // ---- The dungeon row ----

    AreaName Area() const { return static_cast<AreaName>(areaName); }
    const MasterDungeon* DungeonRecord() const;
    bool IsValid() const { return DungeonRecord() != nullptr; }
    uint32_t DungeonId() const;
    // The dungeon row's name; empty without a row.
    std::string DungeonName() const;
    // The dungeon's category (None without a row); it weighs the members' experience.
    MasterDungeon::Categories Category() const;
    uint32_t FirstStageId() const;
    uint32_t DustItemId() const;
    uint32_t SwapItemId() const;
    // The dungeon has a first stage.
    bool IsEnableDungeon() const { return FirstStageId() != 0; }
    bool IsActiveDate() const;
    bool IsEventDungeon() const;

    // ---- The stage row ----

    uint32_t CurrentStageId() const { return currentStageId; }
    const MasterDungeonStage* StageRecord() const;
    uint32_t StageId() const;
    int32_t StepMax() const;
    uint32_t NextStageId() const;
    uint32_t NextStageLotteryId() const;
    uint32_t BossGroupId() const;
    uint32_t ClearPoint() const;
    float ElapsedTime() const;
    int32_t ExitRate() const;
    // The stage row's name; empty without a row.
    std::string StageName() const;
    // The stage's lottery ids, the weights of its kinds of event and their limits (0: no limit).
    uint16_t BlankWait() const;
    uint32_t EnemyLotteryId() const;
    uint16_t EnemyWait() const;
    uint32_t EnemyLimit() const;
    uint32_t RewardLotteryId() const;
    uint16_t RewardWait() const;
    uint32_t RewardLimit() const;
    uint32_t TrapLotteryId() const;
    uint16_t TrapWait() const;
    uint32_t TrapLimit() const;
    // The name of the stage's treasure effect; none without a row or an effect row.
    std::optional<std::string> RewardEffectName() const;
    int32_t UseSkipCount() const { return static_cast<int32_t>(ElapsedTime()); }
    bool IsNextStageLottery() const { return NextStageLotteryId() != 0; }
    bool IsExistBoss() const { return BossGroupId() != 0; }

    // ---- Steps and events ----

    int32_t Step() const { return step; }
    // Clamped to 0 .. StepMax.
    void SetStep(int32_t value);
    void IncStep();
    void DecStep();
    bool IsStepMax() const { return step >= StepMax(); }
    bool IsArrivalEventStep() const { return step >= nextEventStep; }
    Event NextEvent() const { return nextEvent; }
    int32_t NextEventStep() const { return nextEventStep; }
    // The events drawn on this stage by kind None .. Trap; none for a loaded record saved without.
    const std::optional<std::vector<int32_t>>& EventCounts() const { return eventCounts; }
    // Draws the next event and its step from the steps ahead of the party.
    void LotteryNextEvent();
    // None at step 0.
    void ClearNextEvent();

    // ---- Stages ----

    // Enters the stage (nothing when it is the current one): draws the next-stage lottery for the
    // party, resets the step, counts and boosts and draws the first event.
    void ChangeStage(uint32_t stageId, const PartyData* pd);
    void InitializeNextStageLotteryResultId() { nextStageLotteryResultId = 0; }
    uint32_t NextStageLotteryResultId() const { return nextStageLotteryResultId; }
    // The drawn row when it exists and still passes its test for the party; else null.
    const MasterDungeonLottery* GetNextStageLotteryResult(const PartyData* pd) const;
    // No drawn next stage and no next stage.
    bool IsFinalStage() const { return nextStageLotteryResultId == 0 && NextStageId() == 0; }

    // ---- Lotteries of the stage (hd: the citizen the rows' conditions are tested for) ----

    const MasterEnemyLottery* GetEnemyLotteryResult(const HumanData* hd) const;
    const MasterRewardLottery* GetRewardLotteryResult(const HumanData* hd) const;
    const MasterTrapLottery* TrapLotteryResult() const;

    // ---- Points ----

    int32_t ClearPointTotal() const { return explorePoint; }
    // Adds to the run's points, except in an event job dungeon.
    void AddClearPoint(int32_t value);

    // ---- Limited events ----

    // The running limited event when it is a job or dungeon event within its active dates; null
    // otherwise.
    static const MasterLimitedEvent* LimitedEvent();
    // An event dungeon while a job event runs.
    bool IsEventJobDungeon() const;
    // Always for an ordinary dungeon; for an event dungeon while its event holds, unless the
    // player's stored event dungeon belongs to another event.
    bool IsHoldingPeriod() const;

    // ---- Boosts (at most one per item type; a count of -1 lasts for the stage) ----

    const std::optional<std::vector<ItemData>>& BoostItems() const { return boostItems; }
    // The first boost of the type whose item exists; the empty item when none.
    ItemData GetBoostItem(ItemType type) const;
    int32_t GetBoostCount(ItemType type) const { return GetBoostItem(type).count; }
    // The boost item's effect value; 0 without one.
    float GetBoostValue(ItemType type) const;
    bool IsBoostItem(ItemType type) const { return GetBoostItem(type).IsExist(); }
    bool IsEnemyAvoid() const { return IsBoostItem(ItemType::EnemyAvoid); }
    bool IsTrapAvoid() const { return IsBoostItem(ItemType::TrapAvoid); }
    bool IsStatusBoost() const { return IsBoostItem(ItemType::StatusBoost); }
    bool IsExpBoost() const { return IsBoostItem(ItemType::ExpBoost); }
    bool IsRegenerate() const { return IsBoostItem(ItemType::Regenerate); }
    // Puts the item's boost in force in place of any of its type: charges for the avoid items, the
    // whole stage for the others (a count of 0 only cancels). The empty item for any other item.
    ItemData UseBoostItem(uint32_t itemId);
    // The same for an item from man's bag, which gives up one of it; false when man does not hold
    // the item or it is no boost.
    bool UseBoostItem(HumanData* man, uint32_t itemId);
    // Spends charges of the type's boost; false for dec <= 0, no boost or a stage-long one. A boost
    // with charges left goes to the end of the list.
    bool ExpendBoostItem(ItemType type, int32_t dec);

    // ushort area, uint32 stage, uint32 drawn next-stage row, int32 step, int32 points, byte next
    // event, int32 its step, the event counts (ushort count, int32s), ushort boost count and
    // (uint32 id, int32 count) each.
    void Save5792() const;
    static std::shared_ptr<DungeonData> Load5792();

private:
    DungeonData() = default;

    uint16_t areaName = 0;
    uint32_t currentStageId = 0;
    uint32_t nextStageLotteryResultId = 0;
    int32_t step = 0;
    int32_t explorePoint = 0;
    Event nextEvent = Event::None;
    int32_t nextEventStep = 0;
    std::optional<std::vector<int32_t>> eventCounts;
    std::optional<std::vector<ItemData>> boostItems;
};

} // namespace kingdom
