// CompanyGunner: the gunners' ranking queries, candidates, next chief, the leader's house test and the saved record.
#include "society/CompanyGunner.h"

#include <algorithm>
#include <utility>

#include "core/storage/SaveManager.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventLabelExt.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- The ranking ----

std::shared_ptr<HumanData> CompanyGunner::Leader() const { return rankData ? rankData->Leader() : nullptr; }

CompanyGunner::HumanList CompanyGunner::CurrentMembers() const
{
    return rankData ? rankData->AllMembers() : std::nullopt;
}

std::vector<std::shared_ptr<HumanData>> CompanyGunner::NextMembers() const
{
    return rankData ? rankData->NextMembers() : std::vector<std::shared_ptr<HumanData>>{};
}

std::shared_ptr<HumanData> CompanyGunner::Member(int32_t need) const
{
    return rankData ? rankData->Member(need) : nullptr;
}

bool CompanyGunner::IsLeaderPC() const
{
    const std::shared_ptr<HumanData> leader = Leader();
    return leader && leader->IsPlayer() && !leader->IsCriticalCondition();
}

// A loaded record may hold no ranking, so one is created on demand. The flag is raised whatever
// position comes back, including -1.
int32_t CompanyGunner::AddMember(const std::shared_ptr<HumanData>& man)
{
    if (!rankData) {
        rankData = std::make_shared<RankManager>();
    }
    const int32_t position = rankData->Add(man, totalCount);
    changed = true;
    return position;
}

// Removes the citizen from the ranking, the candidates and the choice of next chief. The chief is
// compared by id, so the citizen need not be resolved.
void CompanyGunner::Kill(const HumanData* man)
{
    changed = true;
    if (rankData) {
        rankData->Kill(man);
    }
    DelCandidate(man);
    if (man != nullptr && nextChief && nextChief->Who() == man->ManId()) {
        nextChief.reset();
    }
}

// ---- Candidates ----

bool CompanyGunner::IsApplicationPeriod() const
{
    const GameDate* date = WorldData::Today();
    if (date == nullptr) {
        return false;
    }
    // Days count from 0. Applications are open on day 0 except in a cup year, and on days 28 and
    // 29 except when IsDDCupBefore() holds; on other days they are closed.
    const int32_t day = date->ValueDay();
    if (day == 0) {
        return !date->IsDDCupYear();
    }
    if (day == 28 || day == 29) {
        return !date->IsDDCupBefore();
    }
    return false;
}

// Someone already on the list does not qualify, which keeps out duplicates. day2auto opens one
// more day, the one with value 1, which lies outside the normal period.
bool CompanyGunner::IsApplicationQualification(const HumanData* man, bool day2auto) const
{
    if (man == nullptr || !man->IsAdult() || IsCandidate(man)) {
        return false;
    }
    const GameDate* date = WorldData::Today();
    if (!IsApplicationPeriod() && !(day2auto && date != nullptr && date->ValueDay() == 1)) {
        return false;
    }
    // Gunners, strikers and temple members fall to the default and are refused; of the royals only
    // the king is.
    switch (man->Company()) {
    case HumanData::Group::Knight:
    case HumanData::Group::Farmer:
    case HumanData::Group::People: return true;
    case HumanData::Group::Royal: return !man->IsKing();
    default: return false;
    }
}

// Entries that are empty or hold id 0 match nobody.
bool CompanyGunner::IsCandidate(const HumanData* man) const
{
    if (man == nullptr || !rankCandidate) {
        return false;
    }
    return std::any_of(rankCandidate->begin(), rankCandidate->end(), [&](const std::optional<ManID>& entry) {
        return entry && entry->Who() != 0 && entry->Who() == man->ManId();
    });
}

int32_t CompanyGunner::CountCandidateList() const
{
    return rankCandidate ? static_cast<int32_t>(rankCandidate->size()) : 0;
}

// Leaves out entries whose citizen cannot be found, so the result may be shorter than
// CountCandidateList(), which counts all entries.
std::vector<std::shared_ptr<HumanData>> CompanyGunner::GetCandidateList() const
{
    std::vector<std::shared_ptr<HumanData>> list;
    if (!rankCandidate) {
        return list;
    }
    for (const std::optional<ManID>& entry : *rankCandidate) {
        if (std::shared_ptr<HumanData> man = entry ? entry->Data() : nullptr) {
            list.push_back(std::move(man));
        }
    }
    return list;
}

// Returns the place in the list, counted from 0: the third applicant gets 2. A refusal of any kind
// gives -1.
int32_t CompanyGunner::AddCandidate(const std::shared_ptr<HumanData>& man, bool day2auto)
{
    if (!man || IsCandidate(man.get()) || !IsApplicationQualification(man.get(), day2auto)) {
        return -1;
    }
    changed = true;
    if (IsCandidateFull()) {
        return -1;
    }
    if (!rankCandidate) {
        rankCandidate.emplace();
    }
    const int32_t place = static_cast<int32_t>(rankCandidate->size());
    rankCandidate->push_back(ManID(man));
    return place;
}

// Compares the resolved citizen, so an entry that no longer leads to one stays in the list. The
// flag is raised only if something was removed.
bool CompanyGunner::DelCandidate(const HumanData* del)
{
    if (del == nullptr || !rankCandidate || rankCandidate->empty()) {
        return false;
    }
    const uint32_t who = del->ManId();
    const auto matches = [who](const std::optional<ManID>& entry) {
        const std::shared_ptr<HumanData> man = entry ? entry->Data() : nullptr;
        return man && man->ManId() == who;
    };
    // remove_if only moves the kept entries forward; the erase below is what shortens the list.
    const auto removed = std::remove_if(rankCandidate->begin(), rankCandidate->end(), matches);
    if (removed == rankCandidate->end()) {
        return false;
    }
    rankCandidate->erase(removed, rankCandidate->end());
    changed = true;
    return true;
}

// ---- The next gunner master ----

const CompanyGunner::HumanList& CompanyGunner::VoteMember()
{
    // The list is made once and then kept, also across saving, so the voters stay the same when
    // the ranking changes afterwards.
    if (listVoteMember) {
        return listVoteMember;
    }
    std::vector<std::shared_ptr<HumanData>> living;
    for (const std::shared_ptr<HumanData>& man : NextMembers()) {
        if (man && man->IsLiving()) {
            living.push_back(man);
        }
    }
    // Nothing is stored while next year's ranking has no living member, so a later call tries
    // again.
    if (living.empty()) {
        return listVoteMember;
    }
    // Next year's knight chief and the knights already chosen for next year may not stand here, as
    // they would then hold two places.
    std::vector<uint32_t> excluded;
    CompanyData* companys = WorldData::Companys().get();
    if (companys && companys->Knights) {
        if (const std::shared_ptr<HumanData> chief = companys->Knights->NextChief()) {
            excluded.push_back(chief->ManId());
        }
        for (const std::optional<ManID>& knight : companys->Knights->GetNextList()) {
            if (knight) {
                excluded.push_back(knight->Who());
            }
        }
    }
    std::vector<std::shared_ptr<HumanData>> list;
    // Takes the first CountVoteMember citizens in ranking order. With the second of them excluded,
    // the third moves up to index 1.
    for (const std::shared_ptr<HumanData>& man : living) {
        if (list.size() >= CountVoteMember) {
            break;
        }
        if (std::find(excluded.begin(), excluded.end(), man->ManId()) == excluded.end()) {
            list.push_back(man);
        }
    }
    // If all were excluded, an empty list is stored. It still counts as made and is not built
    // again.
    listVoteMember = std::move(list);
    return listVoteMember;
}

// May build and store the list on first use, which is why it is not const.
std::shared_ptr<HumanData> CompanyGunner::GetVoteMember(int32_t index)
{
    const HumanList& list = VoteMember();
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) {
        return nullptr;
    }
    return (*list)[static_cast<size_t>(index)];
}

// Null leaves the earlier choice in place; it does not clear it.
void CompanyGunner::SetNextChief(const std::shared_ptr<HumanData>& man)
{
    if (man) {
        nextChief = ManID(man);
    }
    changed = true;
}

// The chosen chief counts only while TestDudaStriker() accepts him. Otherwise the ranking names
// one, but the choice is kept and is tested again on the next call.
std::shared_ptr<HumanData> CompanyGunner::NextChief()
{
    if (std::shared_ptr<HumanData> chief = nextChief ? nextChief->Data() : nullptr) {
        const CompanyData* companys = WorldData::Companys().get();
        if (companys && companys->TestDudaStriker(chief.get(), 1)) {
            return chief;
        }
    }
    return rankData ? rankData->NextChief(false) : nullptr;
}

std::shared_ptr<HumanData> CompanyGunner::DietMember() const
{
    return rankData ? rankData->DietMember(totalCount) : nullptr;
}

// The chosen chief comes first if he is living and not the leader of the council. If he fails, he
// joins the disabled ones before the ranking is searched, so that it does not offer him again.
// disables is a copy, so the caller's list is untouched.
std::shared_ptr<HumanData> CompanyGunner::ScanDeputy(std::vector<std::shared_ptr<HumanData>> disables)
{
    if (std::shared_ptr<HumanData> chief = nextChief ? nextChief->Data() : nullptr) {
        const CompanyData* companys = WorldData::Companys().get();
        const CompanyLeaders* leaders = companys ? companys->Leaders.get() : nullptr;
        if (chief->IsLiving() && !(leaders && leaders->IsLeader(chief.get()))) {
            return chief;
        }
        disables.push_back(std::move(chief));
    }
    return rankData ? rankData->ScanDeputy(std::move(disables)) : nullptr;
}

// ---- The gunner leader's house ----

bool CompanyGunner::TestGunTopHouse(const HumanData* man) const
{
    if (man == nullptr) {
        return false;
    }
    // Only residents of the gunner leader's home are of interest; if no such home is enabled,
    // nobody is.
    const AreaName house = AreaData::GunnerLeaderHomes();
    if (!AreaNameExt::IsEnable(house) || man->HomeArea() != house) {
        return false;
    }
    // Without a known leader there is nobody to compare with, so the answer is false, as it is for
    // the leader himself.
    const std::shared_ptr<HumanData> leader = Leader();
    if (!leader || leader->ManId() == 0 || leader->ManId() == man->ManId()) {
        return false;
    }
    const uint32_t leaderId = leader->ManId();
    // The leader's family may stay: a wife of the leader, a wife of the leader's child and, by the
    // last line, the leader's child. What remains true is a resident with none of these ties.
    if (const std::shared_ptr<HumanData> husband = man->GetHusband()) {
        if (husband->ManId() == leaderId || husband->IsParentID(leaderId)) {
            return false;
        }
    }
    return !man->IsParentID(leaderId);
}

// ---- Saved record ----

void CompanyGunner::Save5792() const
{
    // Unlike the farmers' record, this one opens with a presence byte, so a missing ranking stays
    // missing after a read.
    SaveManager::Write(static_cast<uint8_t>(rankData ? 1 : 0));
    if (rankData) {
        rankData->Save5792();
    }
    SaveManager::Write(rankCandidate);
    SaveManager::Write(listVoteMember);
    SaveManager::Write(nextChief);
}

// Must read in exactly the order Save5792() writes, since the record has no field names. A first
// byte of 0 leaves the ranking null, which is why the queries above test for it.
std::shared_ptr<CompanyGunner> CompanyGunner::Load5792()
{
    auto gunners = std::make_shared<CompanyGunner>();
    gunners->rankData = SaveManager::ReadByte() != 0 ? RankManager::Load5792() : nullptr;
    gunners->rankCandidate = SaveManager::ReadListManID();
    gunners->listVoteMember = SaveManager::ReadListHumanData();
    gunners->nextChief = SaveManager::ReadManID();
    gunners->changed = false;
    return gunners;
}

// The second argument is true only for new-year and year-end events; the ranking itself decides
// who leads.
std::shared_ptr<HumanData> CompanyGunner::EventLifeLeader(ScheduleSystem::EventLabel curEvt) const
{
    return rankData ? rankData->EventLifeLeader(curEvt, EventLabelExt::IsNewYearEvent(curEvt) || EventLabelExt::IsYearEndEvent(curEvt))
                    : nullptr;
}

} // namespace kingdom
