// DungeonData: the run record's master values, its steps, the event lottery, stage changes and its saved form.
#include "battle/DungeonData.h"

#include <algorithm>

#include "battle/PartyManager.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterLimitedEvent.h"
#include "master/MasterLotteryCitizen.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// A run starts with a zero count for each of the eventCountMax slots. The stage is chosen later
// through ChangeStage, which also draws the first event.
DungeonData::DungeonData(uint16_t areaName) : areaName(areaName), eventCounts(std::vector<int32_t>(eventCountMax, 0)) {}

// The row is looked up by area on each call and not stored. It is null when the area has no
// dungeon, and the getters below then return an empty value.
const MasterDungeon* DungeonData::DungeonRecord() const { return Master::GetDungeonRecord(Area()); }

// A stage is found by the dungeon's id together with currentStageId, so both must be right;
// otherwise the result is null.
const MasterDungeonStage* DungeonData::StageRecord() const
{
    const MasterDungeon* dungeon = DungeonRecord();
    return dungeon ? Master::GetDungeonStageRecord(dungeon->Id(), currentStageId) : nullptr;
}

// ---- The dungeon row ----

uint32_t DungeonData::DungeonId() const
{
    // 0 stands for no row here and in the other id getters.
    const MasterDungeon* row = DungeonRecord();
    return row ? row->Id() : 0;
}

std::string DungeonData::DungeonName() const
{
    const MasterDungeon* row = DungeonRecord();
    return row ? row->Name() : std::string();
}

uint32_t DungeonData::FirstStageId() const
{
    const MasterDungeon* row = DungeonRecord();
    return row ? row->FirstStageId() : 0;
}

uint32_t DungeonData::DustItemId() const
{
    const MasterDungeon* row = DungeonRecord();
    return row ? row->DustItemId() : 0;
}

uint32_t DungeonData::SwapItemId() const
{
    const MasterDungeon* row = DungeonRecord();
    return row ? row->SwapItemId() : 0;
}

bool DungeonData::IsActiveDate() const
{
    const MasterDungeon* row = DungeonRecord();
    return row && row->IsActiveDate();
}

MasterDungeon::Categories DungeonData::Category() const
{
    const MasterDungeon* row = DungeonRecord();
    return row ? row->Category() : MasterDungeon::Categories::None;
}

// Decided from the area alone, so it works even when the dungeon has no master row.
bool DungeonData::IsEventDungeon() const { return AreaData::IsEventDungeon(Area()); }

// ---- The stage row ----

#define KINGDOM_STAGE_VALUE(Type, Function, Getter)                                                  \
    Type DungeonData::Function() const                                                               \
    {                                                                                                \
        const MasterDungeonStage* row = StageRecord();                                               \
        return row ? static_cast<Type>(row->Getter()) : Type{};                                      \
    }
// Each line defines a getter that reads the present stage's row and gives a zero or empty value
// when there is none. StepMax is then 0, which keeps the step at 0, and a lottery id of 0 means no
// lottery.
KINGDOM_STAGE_VALUE(uint32_t, StageId, StageId)
KINGDOM_STAGE_VALUE(int32_t, StepMax, Step)
KINGDOM_STAGE_VALUE(uint32_t, NextStageId, NextStageId)
KINGDOM_STAGE_VALUE(uint32_t, NextStageLotteryId, NextStageLotteryId)
KINGDOM_STAGE_VALUE(uint32_t, BossGroupId, BossGroupId)
KINGDOM_STAGE_VALUE(uint32_t, ClearPoint, ClearPoint)
KINGDOM_STAGE_VALUE(float, ElapsedTime, ElapsedTime)
KINGDOM_STAGE_VALUE(int32_t, ExitRate, ExitRate)
KINGDOM_STAGE_VALUE(std::string, StageName, Name)
KINGDOM_STAGE_VALUE(uint16_t, BlankWait, BlankWait)
KINGDOM_STAGE_VALUE(uint32_t, EnemyLotteryId, EnemyLotteryId)
KINGDOM_STAGE_VALUE(uint16_t, EnemyWait, EnemyWait)
KINGDOM_STAGE_VALUE(uint32_t, EnemyLimit, EnemyLimit)
KINGDOM_STAGE_VALUE(uint32_t, RewardLotteryId, RewardLotteryId)
KINGDOM_STAGE_VALUE(uint16_t, RewardWait, RewardWait)
KINGDOM_STAGE_VALUE(uint32_t, RewardLimit, RewardLimit)
KINGDOM_STAGE_VALUE(uint32_t, TrapLotteryId, TrapLotteryId)
KINGDOM_STAGE_VALUE(uint16_t, TrapWait, TrapWait)
KINGDOM_STAGE_VALUE(uint32_t, TrapLimit, TrapLimit)
KINGDOM_STAGE_VALUE(std::optional<std::string>, RewardEffectName, RewardEffectName)
#undef KINGDOM_STAGE_VALUE

// ---- Steps and events ----

void DungeonData::SetStep(int32_t value) { step = std::clamp(value, 0, std::max(0, StepMax())); }

void DungeonData::IncStep()
{
    // The step stops at StepMax, so it does not leave the stage however often this is called.
    if (step < StepMax()) {
        ++step;
    }
}

void DungeonData::DecStep()
{
    if (step > 0) {
        --step;
    }
}

// Decides ahead of time which event comes next and at which step. It walks forward from the step
// after the present one and draws at each until something other than a blank comes up; the result
// stays in nextEvent and nextEventStep.
void DungeonData::LotteryNextEvent()
{
    const MasterDungeonStage* row = StageRecord();
    // A limit of 0 means no limit. With a limit of 3, a kind that has been drawn three times drops
    // out. Missing counts are read as 0.
    const auto takesPart = [this](Event kind, uint32_t limit) {
        if (limit == 0) {
            return true;
        }
        const size_t index = static_cast<size_t>(kind);
        const int64_t count = eventCounts && index < eventCounts->size() ? (*eventCounts)[index] : 0;
        return count < static_cast<int64_t>(limit);
    };
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t total = 0;
    if (row) {
        // Running sums split the numbers 1 to total into bands. With waits of 30, 20 and 10 and a
        // blank of 40, a is 30, b is 50, c is 60 and total is 100: a draw of 45 is a reward and 70
        // is a blank. A kind over its limit adds nothing, which makes the others more likely.
        a = takesPart(Event::Enemy, row->EnemyLimit()) ? row->EnemyWait() : 0;
        b = a + (takesPart(Event::Reward, row->RewardLimit()) ? row->RewardWait() : 0);
        c = b + (takesPart(Event::Trap, row->TrapLimit()) ? row->TrapWait() : 0);
        total = c + row->BlankWait();
    }
    const int32_t stepMax = StepMax();
    Event event = Event::None;
    int32_t i = step + 1;
    bool found = false;
    // The last step is kept out of the draw for the boss. From step 4 of 10 the walk tries steps 5
    // to 9, and if all are blank it ends with i at 10.
    for (; i < stepMax; ++i) {
        // Without any weight there is nothing to draw from, so the walk just runs on to the end.
        if (total == 0) {
            continue;
        }
        // The upper bound is exclusive, so total itself can be drawn and every weight counts in
        // full.
        const int32_t f = EngineUtility::RangeRandom(1, total + 1);
        if (f <= a) {
            event = Event::Enemy;
        } else if (f <= b) {
            event = Event::Reward;
        } else if (f <= c) {
            event = Event::Trap;
        } else {
            continue;
        }
        found = true;
        break;
    }
    if (!found) {
        // The walk ran to the stage's end (or began past it): the boss waits there, when the
        // stage has one.
        event = IsExistBoss() ? Event::Boss : Event::None;
    }
    nextEvent = event;
    nextEventStep = i;
    const size_t index = static_cast<size_t>(event);
    // An event is counted when it is drawn, not when the party meets it, so the limits hold for
    // draws. The boss is left out of the counts.
    if (event != Event::Boss && eventCounts && index < eventCounts->size()) {
        ++(*eventCounts)[index];
    }
}

// The counts stay as they are, so clearing an event does not give its draw back to the limit.
void DungeonData::ClearNextEvent()
{
    nextEvent = Event::None;
    nextEventStep = 0;
}

// ---- Stages ----

void DungeonData::ChangeStage(uint32_t stageId, const PartyManager::PartyData* pd)
{
    // Entering the same stage again changes nothing: step, counts, boosts and the drawn event all
    // go on.
    if (stageId == currentStageId) {
        return;
    }
    // This must come first, because the getters used below look up their row through
    // currentStageId.
    currentStageId = stageId;
    nextStageLotteryResultId = 0;
    if (const uint32_t lotteryId = NextStageLotteryId(); lotteryId != 0) {
        // The way onward is drawn once, on entering the stage, with the party as it is now. Its id
        // alone is kept, so the result survives saving.
        if (const MasterDungeonLottery* drawn = Master::GetDungeonLotteryResult(lotteryId, pd)) {
            nextStageLotteryResultId = drawn->Id();
        }
    }
    // Step and counts have to be reset before LotteryNextEvent, which starts from the one and
    // checks its limits against the other. Boosts end with the stage.
    step = 0;
    eventCounts = std::vector<int32_t>(eventCountMax, 0);
    boostItems.reset();
    LotteryNextEvent();
}

const MasterDungeonLottery* DungeonData::GetNextStageLotteryResult(const PartyManager::PartyData* pd) const
{
    if (nextStageLotteryResultId == 0) {
        return nullptr;
    }
    const MasterDungeonLottery* row = Master::GetDungeonLotteryRecord(nextStageLotteryResultId);
    // The stored draw is tested against the party given now. If that party does not qualify the
    // result is null, and no new draw is made.
    return row && row->TestLottery(pd) ? row : nullptr;
}

// ---- Lotteries of the stage ----

const MasterEnemyLottery* DungeonData::GetEnemyLotteryResult(const HumanData* hd) const
{
    const MasterDungeonStage* row = StageRecord();
    return Master::GetEnemyLotteryResult(row ? row->EnemyLotteryId() : 0, hd);
}

const MasterRewardLottery* DungeonData::GetRewardLotteryResult(const HumanData* hd) const
{
    const MasterDungeonStage* row = StageRecord();
    // The copy lives on the stack for the length of the lottery call; without a citizen a null
    // pointer is passed instead.
    const std::optional<MasterLotteryCitizen> citizen =
        hd ? std::optional<MasterLotteryCitizen>(MasterLotteryCitizen::Of(*hd)) : std::nullopt;
    return Master::GetRewardLotteryResult(row ? row->RewardLotteryId() : 0, citizen ? &*citizen : nullptr, false);
}

const MasterTrapLottery* DungeonData::TrapLotteryResult() const
{
    const MasterDungeonStage* row = StageRecord();
    return Master::GetTrapLotteryResult(row ? row->TrapLotteryId() : 0);
}

// ---- Points and limited events ----

void DungeonData::AddClearPoint(int32_t value)
{
    // In the dungeon of a job event the points are dropped.
    if (!IsEventJobDungeon()) {
        explorePoint += value;
    }
}

// Gives the current limited event if it is of the job or dungeon kind and its dates are active,
// else null. The event checks below rely on this filter.
const MasterLimitedEvent* DungeonData::LimitedEvent()
{
    const MasterLimitedEvent* row = Master::GetLimitedEventRecord();
    if (row && (row->IsJob() || row->IsDungeon()) && row->IsActiveDate()) {
        return row;
    }
    return nullptr;
}

bool DungeonData::IsEventJobDungeon() const
{
    if (!IsEventDungeon()) {
        return false;
    }
    const MasterLimitedEvent* event = LimitedEvent();
    return event && event->IsJob();
}

bool DungeonData::IsHoldingPeriod() const
{
    // Dungeons outside events have no holding period and count as open.
    if (!IsEventDungeon()) {
        return true;
    }
    const MasterLimitedEvent* event = LimitedEvent();
    if (!event || !event->IsHoldingPeriod()) {
        return false;
    }
    // The stored id ties the event dungeon to one event: 0 accepts the present event, any other
    // value has to match its id.
    const uint32_t stored = WorldData::EventDungeonId5488();
    return stored == 0 || stored == event->EventId();
}

// ---- Boosts ----

ItemData DungeonData::GetBoostItem(ItemType type) const
{
    // The first boost of the type is returned as a copy. UseBoostItem removes boosts of the same
    // type before it adds one, so there is no second one to choose between.
    if (boostItems) {
        for (const ItemData& item : *boostItems) {
            const MasterItem* row = item.id != 0 ? Master::GetItemRecord(item.id) : nullptr;
            if (row && row->Type() == type) {
                return item;
            }
        }
    }
    return ItemData::None();
}

// This is the strength from the item's master row, not the number of uses left in the boost.
float DungeonData::GetBoostValue(ItemType type) const
{
    const ItemData item = GetBoostItem(type);
    const MasterItem* row = item.id != 0 ? Master::GetItemRecord(item.id) : nullptr;
    return row ? row->EffectValue() : 0.0f;
}

ItemData DungeonData::UseBoostItem(uint32_t itemId)
{
    const MasterItem* row = itemId != 0 ? Master::GetItemRecord(itemId) : nullptr;
    if (!row) {
        return ItemData::None();
    }
    const ItemType type = row->Type();
    const int32_t value = EngineUtility::FloatToInt(row->EffectValue());
    int32_t count = 0;
    // For the two avoid types the effect value is the number of uses, so a value of 5 gives 5. The
    // other three get -1, which marks a boost that does not run down. Types outside this list are
    // no boosts and leave the present ones untouched.
    switch (type) {
    case ItemType::EnemyAvoid:
    case ItemType::TrapAvoid:
        count = value;
        break;
    case ItemType::StatusBoost:
    case ItemType::ExpBoost:
    case ItemType::Regenerate:
        count = value != 0 ? -1 : 0;
        break;
    default:
        return ItemData::None();
    }
    // A new boost replaces an old one of its type, even from another item; uses are not added up.
    // This also happens when the new count is 0, and then nothing takes the old one's place.
    if (boostItems) {
        std::erase_if(*boostItems, [type](const ItemData& item) {
            const MasterItem* r = item.id != 0 ? Master::GetItemRecord(item.id) : nullptr;
            return r && r->Type() == type;
        });
    }
    const ItemData boost(itemId, count);
    if (count != 0) {
        if (!boostItems) {
            boostItems.emplace();
        }
        boostItems->push_back(boost);
    }
    return boost;
}

bool DungeonData::UseBoostItem(HumanData* man, uint32_t itemId)
{
    // The item leaves the man's bag only after the boost was accepted, so one that is no boost is
    // not used up.
    if (!man || !man->IsHaveItem(itemId)) {
        return false;
    }
    if (!UseBoostItem(itemId).IsExist()) {
        return false;
    }
    man->AddItem(itemId, -1, false, false);
    return true;
}

bool DungeonData::ExpendBoostItem(ItemType type, int32_t dec)
{
    if (dec <= 0) {
        return false;
    }
    const ItemData boost = GetBoostItem(type);
    // A boost with -1 has no uses to spend, so it stays as it is and the caller gets false.
    if (!boost.IsExist() || boost.count == -1) {
        return false;
    }
    // boost is a copy, so it can still be read after the entry is erased. Spending 2 of 5 puts
    // back an entry with 3; spending 3 of 2 leaves none. Both cases return true.
    std::erase_if(*boostItems, [&boost](const ItemData& item) { return item.id == boost.id; });
    if (boost.count - dec > 0) {
        boostItems->emplace_back(boost.id, boost.count - dec);
    }
    return true;
}

// ---- Saved form ----

void DungeonData::Save5792() const
{
    // Load5792 reads these values in the same order and widths; a change on one side needs the
    // same change on the other, or all values after it shift.
    SaveManager::Write(areaName);
    SaveManager::Write(currentStageId);
    SaveManager::Write(nextStageLotteryResultId);
    SaveManager::Write(step);
    SaveManager::Write(explorePoint);
    SaveManager::Write(static_cast<uint8_t>(nextEvent));
    SaveManager::Write(nextEventStep);
    // Missing counts are written as an empty array, which the loader takes as nothing to set.
    SaveManager::Write(eventCounts.value_or(std::vector<int32_t>{}));
    const size_t boosts = boostItems ? boostItems->size() : 0;
    // The number is cut to MaxCount and the loop stops at the same limit, so the written count
    // matches the entries that follow.
    SaveManager::Write(static_cast<uint16_t>(std::min<size_t>(boosts, SaveManager::MaxCount)));
    for (size_t i = 0; i < boosts && i < SaveManager::MaxCount; ++i) {
        SaveManager::Write((*boostItems)[i].id);
        SaveManager::Write((*boostItems)[i].count);
    }
}

std::shared_ptr<DungeonData> DungeonData::Load5792()
{
    std::shared_ptr<DungeonData> data(new DungeonData());
    data->areaName = SaveManager::ReadUShort();
    data->currentStageId = SaveManager::ReadUInt();
    data->nextStageLotteryResultId = SaveManager::ReadUInt();
    data->step = SaveManager::ReadInt();
    data->explorePoint = SaveManager::ReadInt();
    data->nextEvent = static_cast<Event>(SaveManager::ReadByte());
    data->nextEventStep = SaveManager::ReadInt();
    std::vector<int32_t> counts = SaveManager::ReadArrayInt();
    // An empty array leaves eventCounts as the constructor made it.
    if (!counts.empty()) {
        data->eventCounts = std::move(counts);
    }
    const uint16_t boosts = SaveManager::ReadUShort();
    // One saved boost is 8 bytes, four for the id and four for the count. The number is checked
    // before reserve, so a damaged count does not ask for memory.
    if (boosts > 0 && SaveManager::CheckCount(boosts, 8)) {
        std::vector<ItemData> items;
        items.reserve(boosts);
        // Stops at the first read error; the entries read up to then are still kept.
        for (uint16_t i = 0; i < boosts && !SaveManager::IsError(); ++i) {
            const uint32_t id = SaveManager::ReadUInt();
            const int32_t count = SaveManager::ReadInt();
            items.emplace_back(id, count);
        }
        data->boostItems = std::move(items);
    }
    return data;
}

} // namespace kingdom
