// VoskConData: the contest's entrant lookups, votes and saved form.
#include "battle/VoskConData.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "master/MasterDistribution.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Chooses up to four men and four women for a contest, counts votes for them, rewards the leader
// of each list and stores both lists in the save. Initialyze fills the lists, incMember adds votes
// by list position, and Congraturations reads the totals through topMember, so it belongs after
// the voting. Entries keep a citizen reference, not the citizen, so each use resolves it again and
// has to cope with null. The entries share one change flag, raised whenever an entry is built or
// gains a point.
VoskConData::VoskInfo::VoskInfo(ManID man, int32_t point) : man(std::move(man)), point(point)
{
    changed = true;
}

void VoskConData::VoskInfo::IncPoint()
{
    point += 1;
    changed = true;
}

void VoskConData::VoskInfo::Save5792() const
{
    SaveManager::Write(man);
    SaveManager::Write(point);
}

// Reads the reference and then the points, in the order Save5792 writes them. A missing reference
// becomes a default ManID, so the entry keeps its place in the list.
VoskConData::VoskInfo VoskConData::VoskInfo::Load5792()
{
    const std::optional<ManID> who = SaveManager::ReadManID();
    const int32_t point = SaveManager::ReadInt();
    VoskInfo entry(who.value_or(ManID()), point);
    // The constructor has just raised the shared flag, so it is cleared afterwards; otherwise
    // loading would count as a change.
    changed = false;
    return entry;
}

void VoskConData::SetIsChanged(bool value)
{
    changed = value;
    VoskInfo::SetIsChanged(value);
}

// Entries whose citizen no longer resolves are left out, so positions in this result can differ
// from positions in the entry list. memberOf and incMember count by the entry list.
VoskConData::HumanList VoskConData::listOf(const std::optional<EntryList>& list)
{
    HumanList result;
    if (list) {
        for (const VoskInfo& entry : *list) {
            if (std::shared_ptr<HumanData> man = entry.Human()) {
                result.push_back(std::move(man));
            }
        }
    }
    return result;
}

std::shared_ptr<HumanData> VoskConData::memberOf(const std::optional<EntryList>& list, int32_t index)
{
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) {
        return nullptr;
    }
    return (*list)[static_cast<size_t>(index)].Human();
}

// A missing list or a position outside it is ignored, and no vote is counted.
void VoskConData::incMember(std::optional<EntryList>& list, int32_t index)
{
    if (list && index >= 0 && static_cast<size_t>(index) < list->size()) {
        (*list)[static_cast<size_t>(index)].IncPoint();
    }
}

// The bonus puts a young citizen ahead unless the other's sum is more than 1000 higher: a young
// one with 150 scores 1150 and beats an older one with 900.
int64_t VoskConData::calcEntry3S(const HumanData& man)
{
    int64_t sum = 0;
    for (const AnimalData::Param& p : man.GetParams()) {
        sum += p.Now;
    }
    return sum + (man.IsYoung() ? 1000 : 0);
}

int64_t VoskConData::calcEntryJob(const HumanData& man)
{
    // Widening to 64 bits before the addition keeps a large total plus the bonus from overflowing
    // 32 bits.
    return int64_t{man.JobPointTotal()} + (man.IsYoung() ? 1000000 : 0);
}

int64_t VoskConData::calcEntryExplore(const HumanData& man)
{
    return int64_t{man.ExplorePointTotal()} + (man.IsYoung() ? 1000000 : 0);
}

int64_t VoskConData::calcEntryGold(const HumanData& man)
{
    return int64_t{man.Money()} + (man.IsYoung() ? 1000000 : 0);
}

// Each score in turn takes its best candidate, who is then removed, so nobody holds two places.
// With only two candidates, the first two scores fill one place each and the loop ends. The list
// is taken by value because it is sorted and used up here.
std::optional<VoskConData::EntryList> VoskConData::makeMember(HumanList candidates)
{
    static constexpr int64_t (*scores[])(const HumanData&) = {calcEntry3S, calcEntryJob, calcEntryExplore, calcEntryGold};
    EntryList entries;
    for (auto score : scores) {
        if (candidates.empty()) {
            break;
        }
        // Equal scores keep the order left by the previous round, so a tie can depend on the
        // earlier scores.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [score](const std::shared_ptr<HumanData>& a, const std::shared_ptr<HumanData>& b) {
                             return score(*a) > score(*b);
                         });
        entries.emplace_back(ManID(candidates.front()->ManId()));
        candidates.erase(candidates.begin());
    }
    if (entries.empty()) {
        return std::nullopt;
    }
    return entries;
}

// The contest takes place only with at least one entrant of each sex. Otherwise both lists are
// cleared, which also removes any list left from an earlier contest, and the result is false.
bool VoskConData::Initialyze()
{
    changed = true;
    HumanList men;
    HumanList women;
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        for (const auto& [id, man] : companys->dictHumansData) {
            if (!man || !man->IsLiving() || !man->IsAdult() || !man->IsSingle() || man->IsTraveler() ||
                man->IsTemple() || man->IsEnemyPvP()) {
                continue;
            }
            if (man->IsMale()) {
                men.push_back(man);
            } else if (man->IsFemale()) {
                women.push_back(man);
            }
        }
    }
    listMale = makeMember(std::move(men));
    if (listMale) {
        listFemale = makeMember(std::move(women));
    }
    if (listMale && listFemale) {
        return true;
    }
    listMale.reset();
    listFemale.reset();
    return false;
}

VoskConData::EntryList VoskConData::listAll() const
{
    EntryList all;
    if (listMale) {
        all.insert(all.end(), listMale->begin(), listMale->end());
    }
    if (listFemale) {
        all.insert(all.end(), listFemale->begin(), listFemale->end());
    }
    return all;
}

// Returns a copy of the leading entry, or nothing when no entry has a vote. With points 3, 5, 5
// the earlier of the two fives wins, unless the later one already holds the title.
std::optional<VoskConData::VoskInfo> VoskConData::topMember(const std::optional<EntryList>& list)
{
    if (!list) {
        return std::nullopt;
    }
    EntryList voted;
    for (const VoskInfo& entry : *list) {
        if (entry.Point() >= 1) {
            voted.push_back(entry);
        }
    }
    if (voted.empty()) {
        return std::nullopt;
    }
    std::stable_sort(voted.begin(), voted.end(), [](const VoskInfo& a, const VoskInfo& b) { return a.Point() > b.Point(); });
    const int32_t best = voted.front().Point();
    for (const VoskInfo& entry : voted) {
        // The list runs from high to low, so the first lower score ends the tie.
        if (entry.Point() != best) {
            break;
        }
        const std::shared_ptr<HumanData> man = entry.Human();
        if (man && man->IsVoskChild()) {
            // Last year's winner keeps the title on a tie.
            return entry;
        }
    }
    return voted.front();
}

void VoskConData::Congraturations()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    std::vector<uint32_t> winners;
    // Both leaders are worked out before the loop starts, so setting the title below cannot affect
    // how a tie is decided.
    for (const std::optional<VoskInfo>& top : {TopMemberMale(), TopMemberFemale()}) {
        if (!top) {
            continue;
        }
        // Noted before the living check, so a leader who has died or no longer resolves still
        // counts as the winner, and no one else moves up.
        winners.push_back(top->Man().Who());
        const std::shared_ptr<HumanData> man = top->Human();
        if (!man || !man->IsLiving()) {
            continue;
        }
        man->SetVoskChild();
        if (companys) {
            companys->Distribution(man, static_cast<uint32_t>(MasterDistribution::CategoryIDs::VoskConChamp), false);
        }
    }
    for (const VoskInfo& entry : listAll()) {
        if (std::find(winners.begin(), winners.end(), entry.Man().Who()) != winners.end()) {
            continue;
        }
        const std::shared_ptr<HumanData> man = entry.Human();
        if (man && man->IsLiving() && companys) {
            companys->Distribution(man, static_cast<uint32_t>(MasterDistribution::CategoryIDs::VoskConMember), false);
        }
    }
}

// The count takes one byte, so at most 255 entries are written. A missing list is written as count
// 0.
void VoskConData::saveList(const std::optional<EntryList>& list)
{
    const size_t count = list ? std::min<size_t>(list->size(), 255) : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        (*list)[i].Save5792();
    }
}

std::optional<VoskConData::EntryList> VoskConData::loadList()
{
    const uint8_t count = SaveManager::ReadByte();
    // A count of 0 loads as no list, so an empty list and a missing one come back the same.
    if (count == 0) {
        return std::nullopt;
    }
    EntryList list;
    list.reserve(count);
    for (uint8_t i = 0; i < count; ++i) {
        list.push_back(VoskInfo::Load5792());
    }
    return list;
}

void VoskConData::Save5792() const
{
    saveList(listMale);
    saveList(listFemale);
}

std::shared_ptr<VoskConData> VoskConData::Load5792()
{
    auto contest = std::make_shared<VoskConData>();
    // Men come before women, as in Save5792; swapping the two reads would exchange the lists.
    contest->listMale = loadList();
    contest->listFemale = loadList();
    contest->SetIsChanged(false);
    return contest;
}

} // namespace kingdom
