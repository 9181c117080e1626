// RankManager: the member listings, additions and removals, the deputy and next chief, and the saved record of a ranking.
#include "society/RankManager.h"

#include <algorithm>
#include <utility>

#include "core/storage/SaveManager.h"
#include "battle/VoskConData.h"
#include "events/ScheduleSystem.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Writes a one-byte count, then each position with its citizen. A null ranking is written as a
// count of 0, the same as an empty one, so the reader cannot tell the two apart.
void writeRanking(const RankManager::Ranking* ranking)
{
    const size_t count = ranking ? ranking->size() : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    if (ranking == nullptr) {
        return;
    }
    for (const auto& [position, man] : *ranking) {
        SaveManager::Write(position);
        man.Save5792();
    }
}

RankManager::Ranking readRanking()
{
    RankManager::Ranking ranking;
    const uint8_t count = SaveManager::ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        // The position is read in a statement of its own because C++ does not fix the order in
        // which call arguments are evaluated, and it comes before the citizen in the record. If a
        // position occurs twice, the later entry wins.
        const int32_t position = SaveManager::ReadInt();
        ranking.insert_or_assign(position, ManID::Load5792());
    }
    return ranking;
}

using Positions = std::vector<int32_t>;

Positions sortedPositions(const RankManager::Ranking& ranking) { return RankManager::SortedPositions(ranking); }

bool rankIsLiving(const std::shared_ptr<HumanData>& man) { return man && man->IsLiving(); }

// Compares citizen ids, not pointers, and passes over null entries in the list.
bool listed(const std::vector<std::shared_ptr<HumanData>>& list, const HumanData& man)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const std::shared_ptr<HumanData>& other) { return other && other->ManId() == man.ManId(); });
}

// Removes the entry of the citizen at the lowest position; false when it holds none.
bool removeFirst(RankManager::Ranking& ranking, uint32_t who)
{
    // The positions are a sorted copy, so erasing from the ranking does not disturb the loop. The
    // others keep their positions: taking 1 out of 0, 1, 2 leaves 0 and 2.
    for (const int32_t position : sortedPositions(ranking)) {
        if (ranking.at(position).Who() == who) {
            ranking.erase(position);
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<int32_t> RankManager::SortedPositions(const Ranking& ranking)
{
    std::vector<int32_t> positions;
    positions.reserve(ranking.size());
    for (const auto& entry : ranking) {
        positions.push_back(entry.first);
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

// Lists the citizens by rising position and leaves out ids that no longer lead to a record. An
// index in the result is therefore not a position: with 0, 2 and 5, where 2 has no record, index 1
// is the citizen at 5. The dead stay in as long as their record exists, so callers test for life
// themselves.
RankManager::HumanList RankManager::listOf(const Ranking& ranking)
{
    HumanList list;
    list.reserve(ranking.size());
    for (const int32_t position : sortedPositions(ranking)) {
        if (std::shared_ptr<HumanData> man = ranking.at(position).Data()) {
            list.push_back(std::move(man));
        }
    }
    return list;
}

// Built on first use and kept until Add or Kill drops it, so each change to dicData must reset the
// cache. The returned reference holds only until then.
const RankManager::HumanList& RankManager::members() const
{
    if (!cacheMembers) {
        cacheMembers = listOf(dicData);
    }
    return *cacheMembers;
}

const RankManager::HumanList& RankManager::nextMembers() const
{
    if (!cacheNextMembers) {
        remakeNextMemberCache();
    }
    return *cacheNextMembers;
}

std::optional<RankManager::HumanList> RankManager::AllMembers() const
{
    const HumanList& list = members();
    if (list.empty()) {
        return std::nullopt;
    }
    return list;
}

RankManager::HumanList RankManager::NextMembers() const { return nextMembers(); }

void RankManager::remakeNextMemberCache() const
{
    // Without a next ranking an empty list is stored, so the cache still counts as filled and is
    // not remade on every call.
    cacheNextMembers = nextData ? listOf(*nextData) : HumanList{};
}

// Counts from 1 over the living members only. If the first of three members is dead, need 1 gives
// the second, need 2 the third, and need 3 null.
std::shared_ptr<HumanData> RankManager::Member(int32_t need) const
{
    if (need < 1) {
        return nullptr;
    }
    int32_t count = 0;
    for (const std::shared_ptr<HumanData>& man : members()) {
        if (rankIsLiving(man) && ++count == need) {
            return man;
        }
    }
    return nullptr;
}

int32_t RankManager::CountLifeMember() const
{
    int32_t count = 0;
    // Goes through the ranking itself and not the cache. Entries that are dead or have no record
    // are not counted, so the result can be lower than the number of places held.
    for (const auto& [position, man] : dicData) {
        if (rankIsLiving(man.Data())) {
            ++count;
        }
    }
    return count;
}

int32_t RankManager::Add(const std::shared_ptr<HumanData>& man, int32_t limit)
{
    // An entry for nobody would hold a place that no listing shows.
    if (!man || man->ManId() == 0) {
        return -1;
    }
    // The new place lies behind all others: the larger of the entry count and the highest position
    // plus one. Positions 0, 1 and 4 give 5, so gaps left by Kill are not filled, and a limit of 5
    // refuses the addition although only three places are held. The 64-bit sum cannot overflow at
    // the highest position.
    int64_t position = static_cast<int64_t>(dicData.size());
    for (const auto& entry : dicData) {
        position = std::max(position, static_cast<int64_t>(entry.first) + 1);
    }
    if (position >= limit) {
        return -1;
    }
    dicData.insert_or_assign(static_cast<int32_t>(position), ManID(man));
    cacheMembers.reset();
    return static_cast<int32_t>(position);
}

// Takes the citizen's lowest entry out of the current ranking and, if there is one, out of the
// next. Both caches are dropped even when nothing was found.
void RankManager::Kill(const HumanData* man)
{
    if (man == nullptr || man->ManId() == 0) {
        return;
    }
    removeFirst(dicData, man->ManId());
    if (nextData) {
        removeFirst(*nextData, man->ManId());
    }
    cacheMembers.reset();
    cacheNextMembers.reset();
}

std::shared_ptr<HumanData> RankManager::ScanDeputy(std::vector<std::shared_ptr<HumanData>> disables) const
{
    const SaveInfo* info = WorldData::SaveData().get();
    const bool yearEnd = info && info->Today() && info->Today()->ValueDay() == 29;
    // Days count from 0, so 29 is the thirtieth. On that day the deputy comes from the next
    // ranking if one exists, otherwise from the current members.
    const HumanList& list = yearEnd && nextData ? nextMembers() : members();
    for (const std::shared_ptr<HumanData>& man : list) {
        if (rankIsLiving(man) && !man->IsKing() && !listed(disables, *man)) {
            return man;
        }
    }
    return nullptr;
}

std::shared_ptr<HumanData> RankManager::DietMember(int32_t limit) const
{
    const CompanyData* companys = WorldData::Companys().get();
    CompanyLeaders* leaders = companys ? companys->Leaders.get() : nullptr;
    // A copy: asking the council may repair it, which must not pull the list from under us.
    const HumanList list = members();
    // The limit covers places in the list, not suitable candidates: with a limit of 3 and the
    // first three all passed over, the result is null even if the fourth would do. A limit of 0 or
    // less gives null at once.
    const size_t count = limit > 0 ? std::min(list.size(), static_cast<size_t>(limit)) : 0;
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<HumanData>& man = list[i];
        if (!rankIsLiving(man) || man->CurrentJob() == static_cast<uint8_t>(JobTitle::Index::Chairperson)) {
            continue;
        }
        if (leaders && leaders->TestPresident(man.get())) {
            continue;
        }
        return man;
    }
    return nullptr;
}

std::shared_ptr<HumanData> RankManager::NextChief(bool farmer) const
{
    CompanyData* companys = WorldData::Companys().get();
    if (companys == nullptr) {
        return nullptr;
    }
    // Collects the ids of those who may not be chosen, starting with the coming knights and their
    // next chief, who are barred whatever the value of farmer.
    std::vector<uint32_t> excluded;
    const auto exclude = [&excluded](const std::shared_ptr<HumanData>& man) {
        if (man) {
            excluded.push_back(man->ManId());
        }
    };
    if (companys->Knights) {
        for (const std::optional<ManID>& knight : companys->Knights->GetNextList()) {
            if (knight) {
                excluded.push_back(knight->Who());
            }
        }
        exclude(companys->Knights->NextChief());
    }
    // For a farmer, the coming gunners and their next chief are barred as well. Otherwise the
    // player is barred instead, unless already a gunner.
    if (farmer) {
        if (companys->Gunners) {
            exclude(companys->Gunners->NextChief());
            for (const std::shared_ptr<HumanData>& gunner : companys->Gunners->NextMembers()) {
                exclude(gunner);
            }
        }
    } else if (const HumanData* player = WorldData::PlayerData(); player && !player->IsGunner()) {
        excluded.push_back(player->ManId());
    }
    const HumanList candidates = nextMembers();
    for (const std::shared_ptr<HumanData>& man : candidates) {
        if (!rankIsLiving(man) || std::find(excluded.begin(), excluded.end(), man->ManId()) != excluded.end()) {
            continue;
        }
        // Candidates are tried in ranking order, so the best placed one who passes this test wins.
        if (companys->TestDudaStriker(man.get(), 1)) {
            return man;
        }
    }
    return nullptr;
}

// Royals and commoners qualify outright, gunners and farmers only with their own flag, and other
// groups not at all. The checks for life, king and PvP enemy come first, so no flag can override
// them.
bool RankManager::testEnableRanker(const HumanData* hd, bool curGun, bool curFarm)
{
    if (hd == nullptr || !hd->IsLiving() || hd->IsKing() || hd->IsEnemyPvP()) {
        return false;
    }
    switch (hd->Company()) {
    case HumanData::Group::Royal:
    case HumanData::Group::People: return true;
    case HumanData::Group::Gunner: return curGun;
    case HumanData::Group::Farmer: return curFarm;
    default: return false;
    }
}

void RankManager::Save5792() const
{
    writeRanking(&dicData);
    writeRanking(nextData ? &*nextData : nullptr);
}

std::shared_ptr<RankManager> RankManager::Load5792()
{
    auto rank = std::make_shared<RankManager>();
    rank->dicData = readRanking();
    Ranking next = readRanking();
    // An empty next ranking is kept as absent. That matters to ScanDeputy, which then falls back
    // to the current members instead of searching an empty list.
    if (!next.empty()) {
        rank->nextData = std::move(next);
    }
    return rank;
}

std::shared_ptr<HumanData> RankManager::EventLifeLeader(ScheduleSystem::EventLabel curEvt, bool allowHaveBaby) const
{
    return FirstEventLeader(members(), curEvt, allowHaveBaby);
}

std::shared_ptr<HumanData> RankManager::FirstEventLeader(const HumanList& list, ScheduleSystem::EventLabel curEvt,
                                                         bool allowHaveBaby)
{
    for (const std::shared_ptr<HumanData>& man : list) {
        if (IsEventLeader(man.get(), curEvt, allowHaveBaby)) {
            return man;
        }
    }
    return nullptr;
}

// Someone dead, in critical condition or, unless allowed, with a baby is refused for every event.
// The farmer festival adds one more rule: the current leader among the Vosk members of the same
// sex is refused too. Without save data or a leader, that rule falls away.
bool RankManager::IsEventLeader(const HumanData* man, ScheduleSystem::EventLabel curEvt, bool allowHaveBaby)
{
    if (!man || !man->IsLiving() || man->IsCriticalCondition() || (!allowHaveBaby && man->IsHaveBaby())) {
        return false;
    }
    if (curEvt != ScheduleSystem::EventLabel::FarmerFestival) {
        return true;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return true;
    }
    const std::optional<VoskConData::VoskInfo> top = man->IsFemale() ? info->TopVoskMemberFemale() : info->TopVoskMemberMale();
    const std::shared_ptr<HumanData> leading = top ? top->Human() : nullptr;
    return !leading || leading->ManId() != man->ManId();
}

} // namespace kingdom
