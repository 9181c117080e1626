// QuestData: what a quest asks of its taker before it is offered, the roads by which it is taken on, the offer scans with their cache, the daily system offer and what a giver has running with the player.
#include "economy/QuestData.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "field/AbstractController.h"
#include "field/AreaController.h"
#include "master/Master.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/StewardData.h"
#include "server/account/TovikKPI.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using OwnerType = MasterQuest::OwnerType;

// The game day that an offer list is cached under, or 0 while no save or date exists. It is
// compared for equality alone, so a cached list lapses as soon as the game day changes.
int64_t todayValue()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->Value() : 0;
}

// Relies on Shop1 to Shop9 standing in one unbroken run in OwnerType; a shop kind numbered outside
// that run would be refused by begin.
bool isShopType(OwnerType type)
{
    return type >= OwnerType::Shop1 && type <= OwnerType::Shop9;
}

} // namespace

bool QuestData::isDeadViewPlayer(const HumanData* man)
{
    return man && man->IsPlayer() && man->IsDeadViewPC();
}

// Every condition has to hold, and the first that fails ends the test. A null man is refused as
// soon as the row names a finished quest, an achievement or a needed packet, since there is no one
// to check it for.
bool QuestData::QuestPre::Test(const HumanData* man, const AnimalData* /*owner*/) const
{
    if (!data) {
        return false;
    }
    if (data->PreFinished() != 0 && (!man || !man->IsCompletedQuest(data->PreFinished(), true))) {
        return false;
    }
    if (data->PreFinished2() != 0 && (!man || !man->IsCompletedQuest(data->PreFinished2(), true))) {
        return false;
    }
    const std::shared_ptr<AchievementData>& book = WorldData::Achievement();
    // One reward achievement that is already completed refuses the whole quest: with rewards A and
    // B, having A is enough. A non-empty list also bars takers other than the player.
    if (const MasterQuest::KindList rewards = data->RewardAchievement()) {
        for (AchievementData::Kind kind : *rewards) {
            if (!man || !man->IsPlayer() || !book || book->IsCompleted(kind)) {
                return false;
            }
        }
    }
    // The opposite of the loop above: here each listed achievement must already be completed.
    if (const MasterQuest::KindList pre = data->PreAchievement()) {
        for (AchievementData::Kind kind : *pre) {
            if (!man || !man->IsPlayer() || !book || !book->IsCompleted(kind)) {
                return false;
            }
        }
    }
    if (data->PreSeason() != GameDate::Season::None) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        if (!info || !info->Today() || !info->Today()->IsMatchLotterySeason(data->PreSeason(), true)) {
            return false;
        }
    }
    if (!TestReal()) {
        return false;
    }
    return !preArg || preArg->TestNeed(man);
}

// Tests whether man may take the quest on and, unless testOnly is set, takes it on. The scans call
// it with testOnly for row after row, so whatever stands above the testOnly return must leave the
// book unchanged.
bool QuestData::begin(HumanData* man, const RowPtr& row, bool testOnly, AnimalData* owner, OwnerType shop)
{
    if (!man || !row) {
        return false;
    }
    QuestData* book = man->Quests();
    if (!book || book->IsCompleted(row->QuestId(), true)) {
        return false;
    }
    // The book is full once the running quests reach limitCurrent: if that were 5, a list of 4
    // would pass and a list of 5 would be refused.
    if (book->listCurrent && (book->FindCurrent(row->QuestId()) || book->listCurrent->size() > limitCurrent - 1)) {
        return false;
    }
    if (!QuestPre(row.get()).Test(man, owner)) {
        return false;
    }
    if (!man->IsPlayer() && row->NeedAchievement()) {
        return false;
    }
    // The giver decides which rows can match. A shop kind is checked first and leaves owner
    // unused, then comes a steward or human giver, and with neither the row must have owner
    // Unknown. In the shop and giver branches the taker has to be the player.
    if (shop != OwnerType::Unknown) {
        if (!isShopType(row->Owner()) || row->Owner() != shop || !row->IsHumanOwner(nullptr) || !man->IsPlayer() ||
            !row->IsShopMissionOwnerCheck()) {
            return false;
        }
    } else if (owner) {
        if (row->Owner() == OwnerType::Unknown) {
            return false;
        }
        if (const auto* steward = dynamic_cast<const StewardData*>(owner)) {
            const StewardData::Group group = steward->Company();
            const bool matches = (group == StewardData::Group::Tavern && row->Owner() == OwnerType::Tavern) ||
                                 (group == StewardData::Group::Library && row->Owner() == OwnerType::Library);
            if (!matches || !man->IsPlayer() || !row->IsStewardOwner(steward)) {
                return false;
            }
        } else {
            const HumanData* giver = owner->GetHuman();
            if (!giver || giver->IsPlayer() || row->Owner() != OwnerType::Human || !man->IsPlayer() ||
                !row->IsHumanOwner(giver)) {
                return false;
            }
        }
    } else if (row->Owner() != OwnerType::Unknown || !row->IsHumanOwner(nullptr)) {
        return false;
    }
    if (testOnly) {
        return true;
    }
    if (!book->listCurrent) {
        book->listCurrent.emplace();
    }
    // IsCompleted was false above, yet an old finished record of this quest may still be listed.
    // It goes now, so that the quest is not held as running and finished at once.
    if (book->listCompleted) {
        std::erase_if(*book->listCompleted, [&row](const Finished& f) { return f.QuestID() == row->QuestId(); });
    }
    // The record goes in before the ready items are handed over, so that after a failure the last
    // entry is the one to take off again.
    book->listCurrent->emplace_back(row, owner);
    if (row->ListReadys() && !row->ListReadys()->empty() && !getReadyGive(man, row.get(), false)) {
        // The ready hand-over failed: nothing was given, so the quest is not taken on (a later
        // cancel or drop would take back what was never handed over).
        book->listCurrent->pop_back();
        return false;
    }
    // The cached offers may still name this quest, so the next scan has to test the rows afresh.
    clearCacheNewList();
    return true;
}

bool QuestData::_Begin(HumanData* man, uint32_t qID, bool testOnly, AnimalData* owner, OwnerType shop)
{
    if (!man) {
        return false;
    }
    if (man->IsPlayer()) {
        if (man->IsDeadViewPC()) {
            return false;
        }
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            using C = AchievementData::Condition;
            for (C cond : {C::Speed, C::Stamina, C::Spirit, C::All3S}) {
                achievement->UpdateCount(cond, 1);
            }
        }
        WorldData::Rescue6653(qID);
    }
    QuestData* book = man->Quests();
    if (!book || book->IsCompleted(qID, true) || book->FindCurrent(qID) || book->IsLimit()) {
        return false;
    }
    const RowPtr row = findQuest(qID);
    if (!row || !begin(man, row, testOnly, owner, shop)) {
        return false;
    }
    // The quest was not in the book before begin ran, so finding it now proves that it was just
    // added. A testOnly call adds nothing and therefore announces nothing.
    if (book->FindCurrent(qID) && man->IsPlayer() && AreaController::Instance()) {
        AbstractController::AddQuestList(qID);
    }
    return true;
}

bool QuestData::Begin(HumanData* man, uint32_t qID, bool testOnly, AnimalData* owner)
{
    return _Begin(man, qID, testOnly, owner, OwnerType::Unknown);
}

bool QuestData::ShopBegin(HumanData* man, uint32_t qID, bool testOnly, OwnerType shop)
{
    return _Begin(man, qID, testOnly, nullptr, shop);
}

// Serves the one list that is kept, and just for the same taker, giver and game day; a mismatch
// throws it away. A list stored for giver id 0 is not served, so scans without a giver go through
// the table each time.
std::optional<std::vector<uint32_t>> QuestData::getCacheNewList(uint32_t who, uint32_t own)
{
    if (!cacheNewerList || cacheNewerList->empty() || cacheNewMan == 0) {
        return std::nullopt;
    }
    if (cacheNewOwn == 0) {
        return std::nullopt;
    }
    if (cacheNewMan == who && cacheNewOwn == own && cacheNewDate == todayValue()) {
        return cacheNewerList;
    }
    cacheNewerList.reset();
    return std::nullopt;
}

// An empty result is not stored, so a giver with nothing to offer is scanned again on the next
// call.
void QuestData::setCacheNewList(uint32_t who, uint32_t own, const std::optional<std::vector<uint32_t>>& list)
{
    if (!list || list->empty() || who == 0) {
        return;
    }
    cacheNewerList = list;
    cacheNewMan = who;
    cacheNewOwn = own;
    cacheNewDate = todayValue();
}

void QuestData::clearCacheNewList()
{
    cacheNewerList.reset();
    cacheNewDate = 0;
    cacheNewMan = 0;
    cacheNewOwn = 0;
}

namespace {

// The refusals every scan shares.
bool mayScan(const HumanData* man)
{
    // A true result also means that man is not null, which ScanNewer and ScanNewSteward rely on
    // when they read ManId.
    const QuestData* book = man ? man->Quests() : nullptr;
    return book && !book->IsLimit() && !(man->IsPlayer() && man->IsDeadViewPC());
}

// The ids of the quest rows that are offered, in table order, at most limit of them.
std::vector<uint32_t> offeredIds(const std::function<bool(const QuestData::RowPtr&)>& offered,
                                 size_t limit = std::numeric_limits<size_t>::max())
{
    std::vector<uint32_t> list;
    for (const QuestData::RowPtr& row : Master::Quest()) {
        // Tested before the row, so no further offer test runs once the list is full.
        if (list.size() >= limit) {
            break;
        }
        if (row && offered(row)) {
            list.push_back(row->QuestId());
        }
    }
    return list;
}

} // namespace

std::optional<std::vector<uint32_t>> QuestData::ScanNewer(HumanData* man, HumanData* own)
{
    if (!mayScan(man)) {
        return std::nullopt;
    }
    const uint32_t ownId = own ? own->AnimalId() : 0;
    if (std::optional<std::vector<uint32_t>> cached = getCacheNewList(man->ManId(), ownId)) {
        return cached;
    }
    // The optional is engaged even when no row fits, so an empty list means no offers and nullopt
    // means that the scan was refused. ScanNewSteward returns nullopt for both.
    std::optional<std::vector<uint32_t>> result(
        offeredIds([&](const RowPtr& row) { return begin(man, row, true, own, OwnerType::Unknown); }));
    setCacheNewList(man->ManId(), ownId, result);
    return result;
}

std::optional<std::vector<uint32_t>> QuestData::ScanNewSteward(HumanData* man, AnimalData* own)
{
    if (!mayScan(man)) {
        return std::nullopt;
    }
    const uint32_t ownId = own ? own->AnimalId() : 0;
    if (std::optional<std::vector<uint32_t>> cached = getCacheNewList(man->ManId(), ownId)) {
        return cached;
    }
    std::vector<uint32_t> list = offeredIds(
        [&](const RowPtr& row) { return row->QuestId() != 0 && begin(man, row, true, own, OwnerType::Unknown); },
        limitStewardOffers);
    if (list.empty()) {
        return std::nullopt;
    }
    std::optional<std::vector<uint32_t>> result(std::move(list));
    setCacheNewList(man->ManId(), ownId, result);
    return result;
}

std::optional<std::vector<uint32_t>> QuestData::ScanShopNewer(HumanData* man, OwnerType ownerType)
{
    if (!mayScan(man)) {
        return std::nullopt;
    }
    return offeredIds([&](const RowPtr& row) { return begin(man, row, true, nullptr, ownerType); });
}

// Begins the quests offered without a giver and returns how many the player took on. Quests begun
// by anyone else are not counted, so the result for them is 0.
int32_t QuestData::StartNewSystemQuest(HumanData* hd)
{
    if (!hd || !hd->IsLiving() || hd->IsCriticalCondition() || isDeadViewPlayer(hd) || hd->IsFetus() || hd->IsBaby() ||
        hd->IsEnemyPvP()) {
        return 0;
    }
    // Held in a local value, so the loop does not depend on the scan cache, which begin clears
    // whenever a quest is taken on.
    const std::optional<std::vector<uint32_t>> offers = hd->ScanNewQuest(nullptr);
    if (!offers) {
        return 0;
    }
    std::vector<uint32_t> taken;
    for (uint32_t qID : *offers) {
        if (hd->BeginQuest(qID, nullptr) && hd->IsPlayer()) {
            taken.push_back(qID);
        }
    }
    if (!taken.empty()) {
        TovikKPI::SendBegMission(taken);
    }
    return static_cast<int32_t>(taken.size());
}

// Puts the ready quests before the waiting ones and picks by position. With 11, 12 and 13 running
// and 13 alone ready, the order is 13, 11, 12, so index 0 gives 13 and index 3 gives null.
const MasterQuest* QuestData::getCurrentSteward(HumanData* man, int32_t index, bool library)
{
    if (!listCurrent) {
        return nullptr;
    }
    std::vector<uint32_t> ready;
    std::vector<uint32_t> others;
    // Ids are gathered first because IsAchievement can remove entries from listCurrent, which
    // would break a loop running over it.
    for (Current& current : *listCurrent) {
        if (library ? current.IsLibrary() : current.IsTavern()) {
            others.push_back(current.QuestID());
        }
    }
    if (others.empty()) {
        return nullptr;
    }
    std::vector<uint32_t> waiting;
    for (uint32_t qID : others) {
        // The readiness test may drop a quest whose window failed; it then is in neither group.
        if (IsAchievement(man, qID)) {
            ready.push_back(qID);
        } else if (FindCurrent(qID)) {
            waiting.push_back(qID);
        }
    }
    ready.insert(ready.end(), waiting.begin(), waiting.end());
    if (index < 0 || static_cast<size_t>(index) >= ready.size()) {
        return nullptr;
    }
    const Current* chosen = FindCurrent(ready[static_cast<size_t>(index)]);
    return chosen ? chosen->GetMaster() : nullptr;
}

const MasterQuest* QuestData::GetCurrentLibrary(HumanData* man, int32_t index)
{
    return getCurrentSteward(man, index, true);
}

const MasterQuest* QuestData::GetCurrentTavern(HumanData* man, int32_t index)
{
    return getCurrentSteward(man, index, false);
}

// Unlike the steward lookup, this one leaves out quests that are not ready, so index counts the
// ready ones alone.
const MasterQuest* QuestData::GetCurrentHuman(HumanData* pc, const HumanData* own, int32_t index)
{
    if (!pc || !pc->IsPlayer() || !own || !listCurrent) {
        return nullptr;
    }
    std::vector<uint32_t> ids;
    for (Current& current : *listCurrent) {
        // IsHuman must come first: it resolves the giver, so Owner() is not null in the second
        // half.
        if (current.IsHuman() && current.Owner()->AnimalId() == own->AnimalId()) {
            ids.push_back(current.QuestID());
        }
    }
    std::vector<uint32_t> ready;
    for (uint32_t qID : ids) {
        if (IsAchievement(pc, qID)) {
            ready.push_back(qID);
        }
    }
    if (index < 0 || static_cast<size_t>(index) >= ready.size()) {
        return nullptr;
    }
    const Current* chosen = FindCurrent(ready[static_cast<size_t>(index)]);
    return chosen ? chosen->GetMaster() : nullptr;
}

} // namespace kingdom
