// CompanyLeaders: council seats and the council's saved record.
#include "society/CompanyLeaders.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "society/PlayersLogData.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps a council of one chair and four seats as citizen ids, and mends it whenever it is read.
// Leader checks the stored chair and, if that citizen no longer qualifies, promotes the deputy of
// a seat and refills that seat through scanDeputy. GetMember, IsMember, TestPresident and
// GetLeaderCompany go through Leader first, so plain questions can change the council. Members
// tests the deputies against their seats without touching the chair. Changes are noted in the
// changed flag, and Save5792 and Load5792 carry the chair and seat ids in one fixed order.
CompanyLeaders::Groups CompanyLeaders::ConvertGroup(HumanData::Group group)
{
    switch (group) {
    case HumanData::Group::Knight: return Groups::Knight;
    case HumanData::Group::Striker: return Groups::Striker;
    case HumanData::Group::Gunner: return Groups::Gunner;
    case HumanData::Group::Farmer: return Groups::Farmer;
    default: return Groups::Limit;
    }
}

bool CompanyLeaders::IsLeader(const HumanData* man) const
{
    // An id of 0 marks an empty reference, so a citizen with id 0 must not match an empty chair.
    return man != nullptr && leader && man->ManId() != 0 && leader->Who() == man->ManId();
}

namespace {

// Must stay in step with Groups: loops cast 0 to 3 straight to a seat, and the saved record
// identifies seats by position alone.
constexpr int32_t seatCount = 4;
// While the calendar shows this day, Leader promotes nobody into an empty chair.
constexpr int32_t renewalDay = 29;

bool isLiving(const std::shared_ptr<HumanData>& man)
{
    return man && man->IsLiving();
}

// The group whose next chief takes a seat at the year end.
HumanData::Group seatGroup(CompanyLeaders::Groups seat)
{
    switch (seat) {
    case CompanyLeaders::Groups::Knight: return HumanData::Group::Knight;
    case CompanyLeaders::Groups::Striker: return HumanData::Group::Striker;
    case CompanyLeaders::Groups::Gunner: return HumanData::Group::Gunner;
    case CompanyLeaders::Groups::Farmer: return HumanData::Group::Farmer;
    default: return HumanData::Group::Unknown;
    }
}

// Null means no candidate or no company data; callers treat both alike and leave the seat empty.
std::shared_ptr<HumanData> scanDeputy(CompanyLeaders::Groups seat, CompanyLeaders::HumanList disables)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys ? companys->ScanDeputy(seat, std::move(disables)) : nullptr;
}

// Whether the deputy still belongs in the seat: the strikers' seat needs the patriarch of a
// striker house, the others a member of their company; the king never sits.
bool fitsSeat(CompanyLeaders::Groups seat, const HumanData& man)
{
    if (man.IsKing()) {
        return false;
    }
    if (seat == CompanyLeaders::Groups::Striker) {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        return companys && companys->Strikers && companys->Strikers->IsPatriarch(&man);
    }
    return man.Company() == seatGroup(seat);
}

void setJob(HumanData& man, JobTitle::Index job)
{
    man.SetCurrentJob(static_cast<uint8_t>(job));
}

} // namespace

// The pointer leads into the seat list itself, so a later write to that seat changes what it
// shows, and replacing the list invalidates it. A negative group becomes a huge index and fails
// the size test.
const ManID* CompanyLeaders::getMember(Groups group) const
{
    const auto index = static_cast<size_t>(group);
    if (!members || group == Groups::Limit || index >= members->size()) {
        return nullptr;
    }
    return &(*members)[index];
}

// A null or dead citizen is ignored: the seat keeps its entry and changed is not raised. Callers
// that want the seat emptied must use resetMember.
void CompanyLeaders::setMember(Groups group, const std::shared_ptr<HumanData>& man)
{
    if (!isLiving(man)) {
        return;
    }
    changed = true;
    const auto index = static_cast<size_t>(group);
    if (members && index < members->size()) {
        (*members)[index] = ManID(man);
    }
    man->SetTitles(static_cast<uint32_t>(HumanData::Titles::Leaders));
}

void CompanyLeaders::resetMember(Groups group)
{
    const auto index = static_cast<size_t>(group);
    if (members && index < members->size()) {
        (*members)[index] = ManID();
    }
    changed = true;
}

// The old chair is looked up before the reference is overwritten. Storing the same citizen again
// leaves the job alone. The changed flag is left to the callers, which raise it first.
void CompanyLeaders::setNewLeader(const std::optional<ManID>& ref)
{
    if (leader) {
        if (const std::shared_ptr<HumanData> old = leader->Data(); old && (!ref || old->ManId() != ref->Who())) {
            setJob(*old, JobTitle::Index::ChairpersonOld);
        }
    }
    leader = ref;
}

std::shared_ptr<HumanData> CompanyLeaders::Leader()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    // On day 29 a morning read gives null even with a chair stored; later that day a stored chair
    // is read as usual, while an empty one still gives null.
    if (today && today->ValueDay() == renewalDay && (today->IsMorning() || !leader)) {
        return nullptr;
    }
    const std::shared_ptr<HumanData> current = leader ? leader->Data() : nullptr;
    if (current && !current->IsKing() && current->IsLiving()) {
        const bool striker = static_cast<Groups>(current->LeadersGroup()) == Groups::Striker;
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        // A chair from the strikers must also still be a patriarch; for the other groups, being
        // alive and not king is enough.
        if (!striker || (companys && companys->Strikers && companys->Strikers->IsPatriarch(current.get()))) {
            return current;
        }
    }
    if (!members || members->empty()) {
        return nullptr;
    }
    // The successor comes from the outgoing chair's own group, so a Gunner chair (2) is followed
    // by the deputy in seat 2. Without a usable group the seat is drawn at random; a draw of 4
    // would be Limit, for which getMember gives null.
    auto seat = current ? static_cast<Groups>(current->LeadersGroup()) : Groups::Limit;
    if (seat == Groups::Limit) {
        seat = static_cast<Groups>(EngineUtility::RangeRandom(0, seatCount));
    }
    const ManID* deputy = getMember(seat);
    if (deputy == nullptr || deputy->Who() == 0) {
        return nullptr;
    }
    changed = true;
    const std::shared_ptr<HumanData> next = deputy->Data();
    HumanList excluded;
    // Neither the outgoing chair nor the deputy moving up may be picked for the seat being
    // vacated.
    if (current) {
        excluded.push_back(current);
    }
    if (next) {
        excluded.push_back(next);
    }
    // The deputy must be copied to the chair before the refill, because the pointer refers to the
    // very entry that setMember or resetMember overwrites.
    setNewLeader(*deputy);
    if (const std::shared_ptr<HumanData> refill = scanDeputy(seat, std::move(excluded))) {
        setMember(seat, refill);
    } else {
        resetMember(seat);
    }
    return next;
}

void CompanyLeaders::SetLeader(const std::shared_ptr<HumanData>& man)
{
    changed = true;
    if (!man) {
        return;
    }
    setNewLeader(ManID(man));
    setJob(*man, JobTitle::Index::Chairperson);
    // Drops all former deputies and starts with four empty entries, so a seat without a candidate
    // stays empty.
    members.emplace(seatCount);
    for (int32_t i = 0; i < seatCount; ++i) {
        const auto seat = static_cast<Groups>(i);
        if (const std::shared_ptr<HumanData> deputy = scanDeputy(seat, HumanList{man})) {
            setMember(seat, deputy);
        }
    }
    if (man->IsPlayer()) {
        if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData(); info && info->PlayersLog()) {
            info->PlayersLog()->AddJob();
        }
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            achievement->SetComplete(AchievementData::Kind::Chairman);
        }
    }
}

bool CompanyLeaders::TestPresident(const HumanData* man)
{
    if (man == nullptr) {
        return false;
    }
    const std::shared_ptr<HumanData> chair = Leader();
    return chair && chair->ManId() == man->ManId();
}

HumanData::Group CompanyLeaders::GetLeaderCompany()
{
    const std::shared_ptr<HumanData> chair = Leader();
    return chair ? chair->Company() : HumanData::Group::Unknown;
}

std::shared_ptr<HumanData> CompanyLeaders::GetMember(Groups group)
{
    const std::shared_ptr<HumanData> chair = Leader();
    // Read only after Leader, which may have just promoted this seat's deputy and put another in
    // place.
    const ManID* seat = getMember(group);
    std::shared_ptr<HumanData> deputy = seat ? seat->Data() : nullptr;
    // Without a chair nothing is refilled, so a dead deputy's entry stays stored.
    if (!chair) {
        return isLiving(deputy) ? deputy : nullptr;
    }
    if (!members || members->empty()) {
        return nullptr;
    }
    if (isLiving(deputy)) {
        return deputy;
    }
    HumanList excluded;
    // The chair can only compete for the seat of their own group, so other seats need no
    // exclusion.
    if (static_cast<Groups>(chair->LeadersGroup()) == group) {
        excluded.push_back(chair);
    }
    deputy = scanDeputy(group, std::move(excluded));
    if (deputy) {
        setMember(group, deputy);
    } else {
        resetMember(group);
    }
    return deputy;
}

CompanyLeaders::HumanList CompanyLeaders::Members()
{
    HumanList result;
    if (!members) {
        return result;
    }
    std::vector<Groups> vacated;
    for (size_t i = 0; i < members->size() && i < static_cast<size_t>(seatCount); ++i) {
        const auto seat = static_cast<Groups>(i);
        const std::shared_ptr<HumanData> deputy = (*members)[i].Data();
        // An entry that resolves to no citizen is skipped, neither returned nor refilled here.
        if (!deputy) {
            continue;
        }
        if (deputy->IsLiving() && fitsSeat(seat, *deputy)) {
            result.push_back(deputy);
        } else {
            vacated.push_back(seat);
        }
    }
    if (vacated.empty()) {
        return result;
    }
    // Refilling waits until the whole list is checked, so the exclusions cover every deputy who
    // stays. New deputies go to the end: if Striker is vacated, the result runs Knight, Gunner,
    // Farmer, new Striker.
    HumanList excluded = result;
    if (const std::shared_ptr<HumanData> chair = leader ? leader->Data() : nullptr) {
        excluded.push_back(chair);
    }
    for (Groups seat : vacated) {
        if (const std::shared_ptr<HumanData> deputy = scanDeputy(seat, excluded)) {
            setMember(seat, deputy);
            // Keeps one citizen from being chosen for two vacated seats.
            excluded.push_back(deputy);
            result.push_back(deputy);
        } else {
            resetMember(seat);
        }
    }
    changed = true;
    return result;
}

bool CompanyLeaders::IsMember(const HumanData* man)
{
    if (man == nullptr) {
        return false;
    }
    if (TestPresident(man)) {
        return true;
    }
    // Each GetMember call repairs its seat, so a search can refill seats before it finds a match.
    for (int32_t i = 0; i < seatCount; ++i) {
        if (const std::shared_ptr<HumanData> deputy = GetMember(static_cast<Groups>(i)); deputy && deputy->ManId() == man->ManId()) {
            return true;
        }
    }
    return false;
}

CompanyLeaders::HumanList CompanyLeaders::EventMembers() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info ? info->LeaderMembers() : HumanList{};
}

void CompanyLeaders::Kill(const HumanData* dead)
{
    if (dead == nullptr) {
        return;
    }
    // Reading both repairs them; the seat list is never null, so the council is marked changed.
    Members();
    Leader();
    changed = true;
}

void CompanyLeaders::ResetLeaders30th()
{
    changed = true;
    // Clearing the chair also gives its holder the job ChairpersonOld.
    setNewLeader(std::nullopt);
    members.emplace(seatCount);
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    for (int32_t i = 0; i < seatCount; ++i) {
        const auto seat = static_cast<Groups>(i);
        if (companys) {
            // A missing or dead next chief is ignored by setMember, leaving the new entry empty.
            setMember(seat, companys->NextChief(seatGroup(seat)));
        }
    }
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->Init30thMember();
    }
}

// Load5792 reads back in exactly this order; a change to one needs the same change in the other.
void CompanyLeaders::Save5792() const
{
    SaveManager::Write(leader);
    const size_t count = members ? members->size() : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        SaveManager::Write((*members)[i].Who());
    }
}

std::shared_ptr<CompanyLeaders> CompanyLeaders::Load5792()
{
    auto council = std::make_shared<CompanyLeaders>();
    council->leader = SaveManager::ReadManID();
    const uint8_t count = SaveManager::ReadByte();
    // A count of 0 loads as no seat list at all, which Leader and GetMember treat like an empty
    // one.
    if (count != 0) {
        council->members.emplace();
        for (uint8_t i = 0; i < count; ++i) {
            council->members->emplace_back(SaveManager::ReadUInt());
        }
    }
    // A new council starts out as changed, so the flag is cleared once it matches the record.
    council->changed = false;
    return council;
}

} // namespace kingdom
