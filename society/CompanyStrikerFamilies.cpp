// CompanyStriker: handing families on, successors, new families and their houses, the league's order of the families and the strikers' salary.
#include "society/CompanyStriker.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "master/MasterItemFusion.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyTraveler.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Index = JobTitle::Index;

// Family trees are a few generations deep; the bound only stops a damaged tree that loops.
constexpr int32_t MaxDepth = 32;

// A null pointer counts as not living, so callers can pass an id lookup straight in without
// testing it first.
bool familiesLiving(const std::shared_ptr<HumanData>& man) { return man && man->IsLiving(); }

void familiesSetJob(HumanData& man, Index job) { man.SetCurrentJob(static_cast<uint8_t>(job)); }

// Without a save or a current date this reads as an ordinary league year.
bool familiesIsCupYear()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->IsDDCupYear();
}

// young descends from old, through any number of generations.
bool isChild(const ProfileData& old, const ProfileData& young, int32_t depth = 0)
{
    const std::optional<std::vector<uint32_t>> parents = young.Parents();
    // The first call runs at depth 0 and each generation adds one, so parents are read at depths 0
    // to 32 and the call at depth 33 gives up with false.
    if (!parents || depth > MaxDepth) {
        return false;
    }
    for (uint32_t parent : *parents) {
        // An id of 0 stands for no known parent and must be skipped before the comparison and the
        // lookup.
        if (parent == 0) {
            continue;
        }
        if (parent == old.ProfileId()) {
            return true;
        }
        // A parent without a profile ends only its own branch; the other parent is still followed.
        if (const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(parent); prof && isChild(old, *prof, depth + 1)) {
            return true;
        }
    }
    return false;
}

// Both have the same non-empty parent list: every known parent of young is old's at that place.
bool isBrother(const ProfileData& old, const ProfileData& young)
{
    const std::optional<std::vector<uint32_t>> a = old.Parents();
    const std::optional<std::vector<uint32_t>> b = young.Parents();
    if (!a || !b || a->empty() || a->size() != b->size()) {
        return false;
    }
    for (size_t i = 0; i < b->size(); ++i) {
        // The test is one-sided: an unknown parent of young passes, an unknown parent of old does
        // not match a known one. With old {5, 7}, young {5, 0} is accepted and young {5, 8} is
        // refused, so half brothers and sisters do not count.
        if ((*b)[i] != 0 && (*b)[i] != (*a)[i]) {
            return false;
        }
    }
    return true;
}

const std::shared_ptr<CompanyData>& companys() { return WorldData::Companys(); }

void redistribute(const std::shared_ptr<HumanData>& man)
{
    if (companys()) {
        companys()->DistributionByNewJob(man, false, false, false);
    }
}

} // namespace

// Both citizens must be living and from must head a family, otherwise no family or job changes.
// The heir's family is a new entry with its own successor search, not the old entry renamed.
void CompanyStriker::Inherit(const std::shared_ptr<HumanData>& from, const std::shared_ptr<HumanData>& to)
{
    if (!familiesLiving(from) || !familiesLiving(to) || !listStrikerId) {
        return;
    }
    changed = true;
    std::vector<strikerFamily>& families = *listStrikerId;
    const auto it = std::find_if(families.begin(), families.end(),
                                 [&from](const strikerFamily& f) { return f.LeaderId() == from->ManId(); });
    // Without a family to hand on, to would head a family outside the six.
    if (it == families.end()) {
        return;
    }
    // Erasing moves the later families up one place and the heir joins at the end: when A hands on
    // in A, B, C, the ranking becomes B, C, heir. No captain is named here; Init30th does that.
    families.erase(it);
    familiesSetJob(*from, Index::StrikerHonorary);
    families.emplace_back(to->ManId());
    familiesSetJob(*to, Index::StrikerLeader);
    if (to->HomeArea() != from->HomeArea()) {
        to->ChangeNewHouse(from->HomeArea(), false, false);
    }
    // The log reads the current job, so it has to come after the heir's job is set.
    SetStrikerLog(to.get());
    if (companys() && companys()->School) {
        companys()->School->QuitTeacher(from.get(), false);
    }
}

void CompanyStriker::UpdateSuccessor()
{
    if (!listStrikerId) {
        return;
    }
    for (strikerFamily& family : *listStrikerId) {
        const std::shared_ptr<HumanData> head = family.Leader();
        if (!head) {
            // A family whose head does not resolve is left as it is; countLifeStrikers drops it.
            continue;
        }
        const std::shared_ptr<HumanData> successor = family.Successor();
        const std::shared_ptr<ProfileData>& old = head->Profile();
        // The conditional yields a temporary pointer whose life this reference extends, so young
        // stays valid to the end of the loop body.
        const std::shared_ptr<ProfileData>& young = successor ? successor->Profile() : nullptr;
        // A grandchild is kept as well, since isChild follows several generations. A dead
        // successor or a missing profile on either side leads to a new choice.
        if (familiesLiving(successor) && old && young && !isBrother(*old, *young) && isChild(*old, *young)) {
            continue;
        }
        changed = true;
        family.CleanSuccessor(false);
    }
}

bool CompanyStriker::SetNewSuccessor(const HumanData* leader, const std::shared_ptr<HumanData>& child)
{
    if (!leader || !listStrikerId) {
        return false;
    }
    for (strikerFamily& family : *listStrikerId) {
        const std::shared_ptr<HumanData> head = family.Leader();
        if (familiesLiving(head) && head->ManId() == leader->ManId()) {
            // The mark is set before SetSuccessor answers, so a refused child marks the registry
            // changed too. The first matching family decides the result.
            changed = true;
            return family.SetSuccessor(child);
        }
    }
    return false;
}

// The family is found through its present successor, but SetSuccessor tests brother against the
// head: he must be a living, single child of the head, whatever his tie to the old successor.
bool CompanyStriker::ChangeSuccessor(const HumanData* successor, const std::shared_ptr<HumanData>& brother)
{
    if (!successor || !listStrikerId) {
        return false;
    }
    for (strikerFamily& family : *listStrikerId) {
        const std::shared_ptr<HumanData> current = family.Successor();
        if (familiesLiving(current) && current->ManId() == successor->ManId()) {
            changed = true;
            return family.SetSuccessor(brother);
        }
    }
    return false;
}

int32_t CompanyStriker::countLifeStrikers()
{
    if (!listStrikerId) {
        return 0;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const int32_t today = info && info->Today() ? info->Today()->ValueDay() : -1;
    // Returning true drops the family. A dead head with a successor stays so that the family can
    // still be handed on; one without stays only on the day of death: dead on day 140, the family
    // is kept on 140 and dropped on 141.
    std::erase_if(*listStrikerId, [today](const strikerFamily& family) {
        const std::shared_ptr<HumanData> head = family.Leader();
        if (!head) {
            return true;
        }
        if (head->IsLiving() || family.SuccessorId() != 0) {
            return false;
        }
        const std::shared_ptr<ProfileData>& prof = head->Profile();
        const std::shared_ptr<GameDate> death = prof ? prof->DeathDay() : nullptr;
        return !death || death->ValueDay() != today;
    });
    // The size still includes the dead heads kept above, so it can be higher than CountLifeMember.
    return static_cast<int32_t>(listStrikerId->size());
}

AreaName CompanyStriker::scanFreeHouse() const
{
    AreaData::AreaList homes = AreaData::StrikerHomes();
    // ListStrikers also returns dead heads that still resolve, so their houses stay taken until
    // their families are dropped.
    for (const std::shared_ptr<HumanData>& head : ListStrikers()) {
        std::erase(homes, head->HomeArea());
    }
    if (homes.empty()) {
        return AreaName::unknown;
    }
    return homes[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(homes.size())))];
}

std::shared_ptr<HumanData> CompanyStriker::rescueOldStrikers() const
{
    const std::shared_ptr<HumanData> player = WorldData::FindHuman(HumanData::PlayerId());
    // While the player's home is unknown, the test against it below is switched off rather than
    // matching citizens whose area is unknown too.
    const AreaName playerHome = player ? player->HomeArea() : AreaName::unknown;
    std::vector<AreaName> headHomes;
    for (const std::shared_ptr<HumanData>& head : ListStrikers()) {
        headHomes.push_back(head->HomeArea());
    }
    std::shared_ptr<HumanData> eldest;
    for (const std::shared_ptr<HumanData>& man : WorldData::GetHumans()) {
        if (!man || !man->IsLiving() || !man->IsAdult() || man->IsEnemyPvP() || !man->IsStrikerHome() ||
            (playerHome != AreaName::unknown && man->HomeArea() == playerHome) ||
            std::find(headHomes.begin(), headHomes.end(), man->HomeArea()) != headHomes.end()) {
            continue;
        }
        // The strict comparison keeps the first one found in registry order when two rank equal by
        // age.
        if (!eldest || HumanData::SortAgeDescendingOrder(*man, *eldest) < 0) {
            eldest = man;
        }
    }
    return eldest;
}

// Only the household is tested, not the citizen's own company, which ScanNewStriker checks itself.
// A dead spouse, or a child living elsewhere, does not stand in the way, and a citizen without a
// profile counts as childless.
bool CompanyStriker::testNewStriker(const HumanData* hd)
{
    if (!hd) {
        return false;
    }
    const auto outsider = [](const HumanData& man) {
        return man.Company() != HumanData::Group::People || BloodData::IsKingOrSuccessor(&man);
    };
    if (const std::shared_ptr<HumanData> spouse = hd->GetHusband(); familiesLiving(spouse) && outsider(*spouse)) {
        return false;
    }
    const std::shared_ptr<ProfileData>& prof = hd->Profile();
    const std::optional<std::vector<uint32_t>> children = prof ? prof->Children() : std::nullopt;
    if (children) {
        for (uint32_t id : *children) {
            const std::shared_ptr<HumanData> child = WorldData::FindHuman(id);
            if (familiesLiving(child) && child->HomeArea() == hd->HomeArea() && outsider(*child)) {
                return false;
            }
        }
    }
    return true;
}

std::shared_ptr<HumanData> CompanyStriker::ScanNewStriker()
{
    // Counting first also clears out dropped families, which may open a place: with five left the
    // search goes on, with six it ends.
    if (countLifeStrikers() > limitStriker - 1) {
        return nullptr;
    }
    if (std::shared_ptr<HumanData> rescued = rescueOldStrikers()) {
        // A rescued citizen takes precedence over commoners and travellers; if AddStriker refuses,
        // nobody else is tried in this call.
        return AddStriker(rescued, true) ? rescued : nullptr;
    }
    const std::shared_ptr<HumanData> player = WorldData::FindHuman(HumanData::PlayerId());
    const AreaName playerHome = player ? player->HomeArea() : AreaName::unknown;
    constexpr auto warrior = static_cast<uint32_t>(HumanData::Titles::Warrior);
    std::shared_ptr<HumanData> chosen;
    for (const std::shared_ptr<HumanData>& man : WorldData::GetHumans()) {
        if (!man || !man->IsLiving() || man->IsEnemyPvP() ||
            (playerHome != AreaName::unknown && man->HomeArea() == playerHome) ||
            man->Company() != HumanData::Group::People || BloodData::IsKingOrSuccessor(man.get()) ||
            BloodData::IsStrikerOrSuccessor(man.get()) || !testNewStriker(man.get())) {
            continue;
        }
        if (!chosen) {
            chosen = man;
            continue;
        }
        const bool manWarrior = man->TestTitles(warrior);
        const bool chosenWarrior = chosen->TestTitles(warrior);
        // A warrior title outweighs age, and among equals the younger wins. Met in the order
        // untitled 20, warrior 40, warrior 30, the choice goes from 20 to 40 to 30.
        if ((manWarrior && !chosenWarrior) || (manWarrior == chosenWarrior && man->Age() < chosen->Age())) {
            chosen = man;
        }
    }
    // Travellers are asked only when no commoner qualifies.
    if (!chosen && companys() && companys()->Traveler) {
        chosen = companys()->Traveler->ScanNewStriker();
    }
    if (!chosen) {
        return nullptr;
    }
    changed = true;
    return AddStriker(chosen, false) ? chosen : nullptr;
}

bool CompanyStriker::AddStriker(const std::shared_ptr<HumanData>& man, bool redmine4166)
{
    if (!man) {
        return false;
    }
    // Someone already in the strikers keeps their house and is not held to the limit of families;
    // redmine4166 must be true for this path.
    if (man->Company() == HumanData::Group::Striker) {
        if (!redmine4166 || !listStrikerId) {
            return false;
        }
        changed = true;
        familiesSetJob(*man, Index::StrikerLeader);
        listStrikerId->emplace_back(man->ManId());
    } else {
        // countLifeStrikers also removes families from the list, so it runs last, after the
        // cheaper tests have passed.
        if ((man->Company() != HumanData::Group::People && man->Company() != HumanData::Group::Traveler) ||
            !listStrikerId || countLifeStrikers() > limitStriker - 1) {
            return false;
        }
        // The house is sought before the citizen is touched, so a refusal leaves company, home and
        // job as they were.
        const AreaName home = scanFreeHouse();
        if (home == AreaName::unknown) {
            return false;
        }
        changed = true;
        // The constructor looks for a successor at the citizen's home, and here that is still the
        // old one, before the move below.
        listStrikerId->emplace_back(man->ManId());
        man->SetCompany(HumanData::Group::Striker);
        man->ChangeNewHouse(home, true, false);
        if (companys() && companys()->Leaders && companys()->Leaders->TestPresident(man.get())) {
            familiesSetJob(*man, Index::Chairperson);
        } else {
            // The new family is already in the list, so a size of 1 means it is the first and its
            // head becomes captain.
            familiesSetJob(*man, listStrikerId->size() == 1 ? Index::StrikerCaptain : Index::StrikerLeader);
        }
    }
    man->SetTitles(static_cast<uint32_t>(HumanData::Titles::Warrior));
    if (companys() && companys()->Gunners) {
        companys()->Gunners->DelCandidate(man.get());
    }
    redistribute(man);
    // Logged last, so that the entry reflects the job as it stands after the redistribution.
    SetStrikerLog(man.get());
    return true;
}

void CompanyStriker::SetupLeague()
{
    changed = true;
    const bool cup = familiesIsCupYear();
    // In a cup year leagueData is left untouched and nobody is entered, but the living heads still
    // have their jobs handed out and logged.
    if (!cup) {
        leagueData = std::make_shared<LeagueData>();
    }
    for (const std::shared_ptr<HumanData>& head : ListStrikers()) {
        if (!head->IsLiving()) {
            continue;
        }
        if (!cup) {
            leagueData->AddEntry(head.get());
        }
        redistribute(head);
        SetStrikerLog(head.get());
    }
}

void CompanyStriker::Init30th()
{
    if (!listStrikerId) {
        return;
    }
    std::shared_ptr<HumanData> oldFirst;
    const std::vector<std::shared_ptr<HumanData>> fighters = LeagueFighters();
    if (!familiesIsCupYear() && !fighters.empty()) {
        // Leader reads listStrikerId, so the old first head must be fetched before the list is
        // moved away.
        oldFirst = Leader();
        std::vector<strikerFamily> rest = std::move(*listStrikerId);
        std::vector<strikerFamily> order;
        // Families follow the fighters' order and the rest keep theirs behind: A, B, C, D with
        // fighters C, A becomes C, A, B, D. A fighter who heads no family is passed over.
        for (const std::shared_ptr<HumanData>& fighter : fighters) {
            const auto it = std::find_if(rest.begin(), rest.end(), [&fighter](const strikerFamily& f) {
                return fighter && f.LeaderId() == fighter->ManId();
            });
            if (it != rest.end()) {
                order.push_back(*it);
                rest.erase(it);
            }
        }
        order.insert(order.end(), rest.begin(), rest.end());
        *listStrikerId = std::move(order);
        changed = true;
    }
    const std::shared_ptr<HumanData> first = Leader();
    if (!first) {
        return;
    }
    // oldFirst is empty when no reordering took place, so the job is taken away only from a head
    // who really lost first place.
    if (oldFirst && oldFirst->ManId() != first->ManId()) {
        familiesSetJob(*oldFirst, Index::StrikerLeader);
    }
    familiesSetJob(*first, Index::StrikerCaptain);
    SetStrikerLog(first.get());
}

int32_t CompanyStriker::CalcPayroll(HumanData* man) const
{
    if (!man) {
        return 0;
    }
    const auto job = static_cast<float>(man->JobPointLocal());
    const auto explore = static_cast<float>(man->ExplorePointLocal());
    float sum = 0.0f;
    // Higher groups weigh exploring more and job points less. With 100 job and 50 explore points,
    // A gives 200 + 250 = 450, B 220 + 200 = 420 and the others 250 + 100 = 350.
    switch (man->RankGroup()) {
    case FusionRank::A: sum = 2.0f * job + 5.0f * explore; break;
    case FusionRank::B: sum = 2.2f * job + 4.0f * explore; break;
    default: sum = 2.5f * job + 2.0f * explore; break;
    }
    const int32_t pay = EngineUtility::FloatToInt(sum);
    // A result below 1 is not credited, yet it is still returned to the caller.
    if (pay >= 1) {
        man->AddMoney(pay);
    }
    SetStrikerLog(man);
    return pay;
}

} // namespace kingdom
