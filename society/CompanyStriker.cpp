// CompanyStriker: the striker families' heads, successors and next successors, and the strikers' saved record.
#include "society/CompanyStriker.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventLabelExt.h"
#include "master/MasterDistribution.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/RankManager.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The cached citizen while it still has the id, else the world's citizen of the id (kept).
std::shared_ptr<HumanData> strikerResolve(uint32_t id, std::weak_ptr<HumanData>& cache)
{
    if (id == 0) {
        return nullptr;
    }
    // The id decides and the cache merely saves a lookup. A citizen who is gone, or another one
    // left from an earlier id, is looked up again; if none is found the cache empties and the next
    // call tries anew.
    std::shared_ptr<HumanData> man = cache.lock();
    if (!man || man->ManId() != id) {
        man = WorldData::FindHuman(id);
        cache = man;
    }
    return man;
}

bool strikerIsLiving(const std::shared_ptr<HumanData>& man)
{
    return man && man->IsLiving();
}

// The first citizen of the ids who is living, lives in home and passes the test.
template <class Test>
std::shared_ptr<HumanData> firstAtHome(const std::optional<std::vector<uint32_t>>& ids, AreaName home, Test&& test)
{
    if (!ids) {
        return nullptr;
    }
    for (uint32_t id : *ids) {
        std::shared_ptr<HumanData> man = WorldData::FindHuman(id);
        if (strikerIsLiving(man) && man->HomeArea() == home && test(*man)) {
            return man;
        }
    }
    return nullptr;
}

// Gives 0 when there is no profile or birthday, which compares as earlier than a positive date.
// IsNextSuccessor compares these values to find an elder brother.
int32_t birthValue(const HumanData& man)
{
    const std::shared_ptr<ProfileData>& prof = man.Profile();
    const std::shared_ptr<GameDate>& birth = prof ? prof->BirthDay() : nullptr;
    return birth ? birth->Value() : 0;
}

} // namespace

// A family made from its head alone picks a successor at once, under the narrow rule that admits
// brothers only while they are children.
CompanyStriker::strikerFamily::strikerFamily(uint32_t iniLeader) : leader(iniLeader)
{
    CleanSuccessor(false);
}

std::shared_ptr<HumanData> CompanyStriker::strikerFamily::Leader() const
{
    return strikerResolve(leader, datLeader);
}

std::shared_ptr<HumanData> CompanyStriker::strikerFamily::Successor() const
{
    return strikerResolve(successor, datSuccessor);
}

// Picks the successor anew and tells whether one was found. A living child in the head's home area
// comes first, at any age; failing that, a brother there who is not the player. Without all, an
// adult brother is passed over, so a head with just such a brother is left with no successor.
bool CompanyStriker::strikerFamily::CleanSuccessor(bool all)
{
    // Cleared before the search, so that a return without a result leaves nobody instead of the
    // former successor.
    successor = 0;
    datSuccessor.reset();
    const std::shared_ptr<HumanData> head = Leader();
    const std::shared_ptr<ProfileData>& prof = head ? head->Profile() : nullptr;
    if (!prof) {
        return false;
    }
    const AreaName home = head->HomeArea();
    std::shared_ptr<HumanData> chosen = firstAtHome(prof->Children(), home, [](const HumanData&) { return true; });
    if (!chosen) {
        chosen = firstAtHome(prof->Brothers(), home,
                             [all](const HumanData& man) { return !man.IsPlayer() && (all || man.IsChild()); });
    }
    if (!chosen) {
        return false;
    }
    successor = chosen->ManId();
    datSuccessor = chosen;
    return true;
}

// Names a successor by choice: someone living, unmarried and among the head's children. Brothers
// are refused here, though CleanSuccessor may take one. A refusal leaves the current successor in
// place.
bool CompanyStriker::strikerFamily::SetSuccessor(const std::shared_ptr<HumanData>& man)
{
    const std::shared_ptr<HumanData> head = Leader();
    if (!man || !head || !man->IsLiving() || man->IsMarriaged()) {
        return false;
    }
    const std::shared_ptr<ProfileData>& prof = head->Profile();
    const std::optional<std::vector<uint32_t>> children = prof ? prof->Children() : std::nullopt;
    if (!children || std::find(children->begin(), children->end(), man->ManId()) == children->end()) {
        return false;
    }
    successor = man->ManId();
    datSuccessor = man;
    return true;
}

CompanyStriker::CompanyStriker() : listStrikerId(std::in_place), leagueData(std::make_shared<LeagueData>()) {}

std::shared_ptr<HumanData> CompanyStriker::access(int32_t index) const
{
    if (!listStrikerId || index < 0 || static_cast<size_t>(index) >= listStrikerId->size()) {
        return nullptr;
    }
    return (*listStrikerId)[static_cast<size_t>(index)].Leader();
}

std::vector<std::shared_ptr<HumanData>> CompanyStriker::AllMembers() const
{
    std::vector<std::shared_ptr<HumanData>> list;
    for (int32_t i = 0; i < limitStriker; ++i) {
        if (std::shared_ptr<HumanData> man = access(i)) {
            list.push_back(std::move(man));
        }
    }
    return list;
}

std::vector<std::shared_ptr<HumanData>> CompanyStriker::Members() const
{
    std::vector<std::shared_ptr<HumanData>> list;
    // Starts at 1, so the head in slot 0 is left out.
    for (int32_t i = 1; i < limitStriker; ++i) {
        if (std::shared_ptr<HumanData> man = access(i)) {
            list.push_back(std::move(man));
        }
    }
    return list;
}

// Unlike AllMembers this has no slot limit. A head who is found but no longer living is included,
// so callers that need the living must test for it.
std::vector<std::shared_ptr<HumanData>> CompanyStriker::ListStrikers() const
{
    std::vector<std::shared_ptr<HumanData>> list;
    if (listStrikerId) {
        for (const strikerFamily& family : *listStrikerId) {
            if (std::shared_ptr<HumanData> man = family.Leader()) {
                list.push_back(std::move(man));
            }
        }
    }
    return list;
}

// The family heads come first, in slot order, then the other living citizens of the striker
// company who are not PvP enemies. The search by pointer keeps a head from being listed twice.
std::vector<std::shared_ptr<HumanData>> CompanyStriker::ListFamilyStrikers() const
{
    std::vector<std::shared_ptr<HumanData>> list = ListStrikers();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return list;
    }
    for (const auto& [id, man] : companys->dictHumansData) {
        if (man && man->IsLiving() && !man->IsEnemyPvP() && man->Company() == HumanData::Group::Striker &&
            std::find(list.begin(), list.end(), man) == list.end()) {
            list.push_back(man);
        }
    }
    return list;
}

bool CompanyStriker::IsCaptain(const HumanData* man) const
{
    const std::shared_ptr<HumanData> captain = Leader();
    return man != nullptr && man->IsLiving() && strikerIsLiving(captain) && captain->ManId() == man->ManId();
}

bool CompanyStriker::IsLeaderPC() const
{
    const std::shared_ptr<HumanData> captain = Leader();
    return captain && captain->IsPlayer() && !captain->IsCriticalCondition();
}

// Some family holds the id in the role (head or successor) and that person is living.
template <class Id, class Person>
static bool livingInRole(const std::optional<std::vector<CompanyStriker::strikerFamily>>& list, uint32_t who, Id id,
                         Person person)
{
    if (!list || who == 0) {
        return false;
    }
    return std::any_of(list->begin(), list->end(), [&](const CompanyStriker::strikerFamily& family) {
        return (family.*id)() == who && strikerIsLiving((family.*person)());
    });
}

bool CompanyStriker::IsPatriarch(uint32_t who) const
{
    return livingInRole(listStrikerId, who, &strikerFamily::LeaderId, &strikerFamily::Leader);
}

bool CompanyStriker::IsPatriarch(const HumanData* man) const
{
    return TestStriker(man) && IsPatriarch(man->ManId());
}

bool CompanyStriker::IsSuccessor(uint32_t who) const
{
    return livingInRole(listStrikerId, who, &strikerFamily::SuccessorId, &strikerFamily::Successor);
}

bool CompanyStriker::IsSuccessor(const HumanData* man) const
{
    return TestStriker(man) && IsSuccessor(man->ManId());
}

// True for a child of a living successor when no living brother was born earlier. With births 100
// and 130 the second is refused while the first lives; brothers with equal values both pass,
// because the comparison is strict. With no list of brothers the child passes at once.
bool CompanyStriker::IsNextSuccessor(const HumanData* man) const
{
    const std::shared_ptr<ProfileData>& prof = man ? man->Profile() : nullptr;
    const std::optional<std::vector<uint32_t>> parents = prof ? prof->Parents() : std::nullopt;
    if (!parents) {
        return false;
    }
    for (uint32_t parent : *parents) {
        if (!IsSuccessor(parent)) {
            continue;
        }
        const int32_t born = birthValue(*man);
        const std::optional<std::vector<uint32_t>> brothers = prof->Brothers();
        if (brothers) {
            for (uint32_t id : *brothers) {
                const std::shared_ptr<HumanData> brother = WorldData::FindHuman(id);
                if (strikerIsLiving(brother) && birthValue(*brother) < born) {
                    return false;
                }
            }
        }
        return true;
    }
    return false;
}

bool CompanyStriker::IsNextSuccessor(uint32_t who) const
{
    const std::shared_ptr<HumanData> man = WorldData::FindLifeHuman(who);
    return man && IsNextSuccessor(man.get());
}

// Matches by home area, not by kinship: the first family whose head has the same home area gives
// the leader. That head is not tested for being alive.
std::shared_ptr<HumanData> CompanyStriker::ScanMyLeader(const HumanData* man) const
{
    if (man == nullptr || !listStrikerId) {
        return nullptr;
    }
    const AreaName home = man->HomeArea();
    for (const strikerFamily& family : *listStrikerId) {
        std::shared_ptr<HumanData> head = family.Leader();
        if (head && head->HomeArea() == home) {
            return head;
        }
    }
    return nullptr;
}

bool CompanyStriker::TestStriker(const HumanData* man)
{
    return man != nullptr && man->IsStriker();
}

int32_t CompanyStriker::CountLifeMember() const
{
    int32_t count = 0;
    if (listStrikerId) {
        for (const strikerFamily& family : *listStrikerId) {
            if (strikerIsLiving(family.Leader())) {
                ++count;
            }
        }
    }
    return count;
}

// Finds the first living head free of other offices: the chairperson and the president are passed
// over. Without leaders data the president test is skipped.
std::shared_ptr<HumanData> CompanyStriker::DietMember() const
{
    if (!listStrikerId) {
        return nullptr;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    CompanyLeaders* leaders = companys ? companys->Leaders.get() : nullptr;
    for (const strikerFamily& family : *listStrikerId) {
        std::shared_ptr<HumanData> head = family.Leader();
        if (!strikerIsLiving(head) || head->CurrentJob() == static_cast<uint8_t>(JobTitle::Index::Chairperson)) {
            continue;
        }
        if (leaders && leaders->TestPresident(head.get())) {
            continue;
        }
        return head;
    }
    return nullptr;
}

std::shared_ptr<HumanData> CompanyStriker::ScanDeputy(std::vector<std::shared_ptr<HumanData>> disables) const
{
    if (!listStrikerId) {
        return nullptr;
    }
    for (const strikerFamily& family : *listStrikerId) {
        std::shared_ptr<HumanData> head = family.Leader();
        if (!strikerIsLiving(head) || head->IsKing()) {
            continue;
        }
        const uint32_t id = head->ManId();
        const bool disabled = std::any_of(disables.begin(), disables.end(),
                                          [id](const std::shared_ptr<HumanData>& man) { return man && man->ManId() == id; });
        if (!disabled) {
            return head;
        }
    }
    return nullptr;
}

bool CompanyStriker::isLeagueFinished()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    if (today == nullptr) {
        return false;
    }
    const int32_t day = today->ValueDay();
    // Day 22 counts as finished from hour value 2 on: day 22 with hour 1 is false, with hour 2
    // true, and day 23 is true at any hour.
    return day > 22 || (day == 22 && static_cast<int32_t>(today->ValueHour()) >= 2);
}

std::vector<std::shared_ptr<HumanData>> CompanyStriker::LeagueFighters() const
{
    return leagueData ? leagueData->LeagueFighters() : std::vector<std::shared_ptr<HumanData>>{};
}

// Places count from 0. In a cup year place 0 is the captain, whatever the clock or the league
// says; other places still come from the fighters' order. Passing decided skips the clock test for
// callers who know that the result is final. A place beyond the fighters gives null.
std::shared_ptr<HumanData> CompanyStriker::leagueStanding(size_t place, bool decided) const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    if (place == 0 && today != nullptr && today->IsDDCupYear()) {
        return Leader();
    }
    if (!decided && !isLeagueFinished()) {
        return nullptr;
    }
    const std::vector<std::shared_ptr<HumanData>> fighters = LeagueFighters();
    return place < fighters.size() ? fighters[place] : nullptr;
}

std::shared_ptr<HumanData> CompanyStriker::LeagueWinner() const
{
    return leagueStanding(0, false);
}

std::shared_ptr<HumanData> CompanyStriker::LeagueSecond() const
{
    return leagueStanding(1, false);
}

void CompanyStriker::RewardLeagueFinal() const
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return;
    }
    // The last match of day 22 is fought in the morning, hours before the league counts as
    // finished; its standing is final already, so it names the champion the title belongs to.
    using Category = MasterDistribution::CategoryIDs;
    if (const std::shared_ptr<HumanData> champ = leagueStanding(0, true)) {
        champ->SetTitles(static_cast<uint32_t>(HumanData::Titles::MasterAxe));
        companys->Distribution(champ, static_cast<uint32_t>(Category::StrikersLeagueChamp), false);
    }
    if (const std::shared_ptr<HumanData> second = leagueStanding(1, true)) {
        companys->Distribution(second, static_cast<uint32_t>(Category::StrikersLeagueSecond), false);
    }
}

// The winner goes before the second, and either is passed over when dead or in critical condition.
// Before the league has finished both are null, except in a cup year, when the captain already
// stands as winner.
std::shared_ptr<HumanData> CompanyStriker::NextChief() const
{
    for (std::shared_ptr<HumanData> man : {LeagueWinner(), LeagueSecond()}) {
        if (strikerIsLiving(man) && !man->IsCriticalCondition()) {
            return man;
        }
    }
    return nullptr;
}

// Writes a byte with the number of families, a leader id and a successor id for each, then the
// league record. Load5792 reads in the same order, so the two must change together. The cached
// citizens are not saved, since the ids find them again.
void CompanyStriker::Save5792() const
{
    const size_t count = listStrikerId ? listStrikerId->size() : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        SaveManager::Write((*listStrikerId)[i].LeaderId());
        SaveManager::Write((*listStrikerId)[i].SuccessorId());
    }
    (leagueData ? *leagueData : LeagueData()).Save5792();
}

std::shared_ptr<CompanyStriker> CompanyStriker::Load5792()
{
    auto strikers = std::make_shared<CompanyStriker>();
    const uint8_t count = SaveManager::ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        // Read in separate statements, because C++ leaves the order of evaluating function
        // arguments open and the leader was written first.
        const uint32_t leader = SaveManager::ReadUInt();
        const uint32_t successor = SaveManager::ReadUInt();
        // Both ids are passed, so the saved successor is kept; the constructor with the leader
        // alone would choose a new one.
        strikers->listStrikerId->emplace_back(leader, successor);
    }
    strikers->leagueData = LeagueData::Load5792();
    return strikers;
}

// Settles the succession when a striker dies. The first family that has the dead as head or
// successor is handled and the search ends there. The dead person must already count as not
// living, or CleanSuccessor could pick them again, but a dead head must still be found by id, as
// the home and relatives are read through it.
void CompanyStriker::Kill(const HumanData* kill)
{
    // Set before the tests, so it is raised even for a null or for someone in no family.
    changed = true;
    if (!kill || !listStrikerId) {
        return;
    }
    const uint32_t who = kill->ManId();
    std::vector<strikerFamily>& families = *listStrikerId;
    for (auto it = families.begin(); it != families.end(); ++it) {
        if (it->LeaderId() == who) {
            // With the head gone the wider rule applies, and an adult brother may follow when no
            // successor was named.
            if (it->SuccessorId() == 0) {
                it->CleanSuccessor(true);
            }
            // Taken before the erase, which makes the iterator unusable.
            const std::shared_ptr<HumanData> successor = it->Successor();
            families.erase(it);
            std::shared_ptr<HumanData> head;
            const std::shared_ptr<HumanData> spouse = kill->GetHusband();
            bool move = false;
            if (successor && successor->IsLiving()) {
                // A successor who is not yet adult gives way to a living spouse; without one the
                // child becomes head.
                head = !successor->IsAdult() && spouse && spouse->IsLiving() ? spouse : successor;
                // Also set when the spouse takes the child's place; a spouse who follows for want
                // of a living successor stays in the present home.
                move = true;
            } else if (spouse && spouse->IsLiving()) {
                head = spouse;
            }
            if (head) {
                // The new family goes to the end: with heads A, B and C, losing A to successor D
                // leaves B, C, D. If nobody was found, the list just gets shorter.
                families.emplace_back(head->ManId());
                head->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::StrikerLeader));
                if (move && head->HomeArea() != kill->HomeArea()) {
                    head->ChangeNewHouse(kill->HomeArea(), false, false);
                }
                SetStrikerLog(head.get());
            }
            return;
        }
        if (it->SuccessorId() == who) {
            it->CleanSuccessor(false);
            return;
        }
    }
}

// The heads go in unfiltered, dead ones included, so the choice is left to RankManager. The flag
// is true for fight, New Year and year-end events.
std::shared_ptr<HumanData> CompanyStriker::LifeLeader(ScheduleSystem::EventLabel curEvt) const
{
    const bool anyMother = EventLabelExt::IsFightEvent(curEvt) || EventLabelExt::IsNewYearEvent(curEvt) ||
                           EventLabelExt::IsYearEndEvent(curEvt);
    return RankManager::FirstEventLeader(ListStrikers(), curEvt, anyMother);
}

} // namespace kingdom
