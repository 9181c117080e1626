// WorldData: marrying two citizens: the name that passes on, the couple's household and home, the homes offered to the player, and the groups the marriage changes.
#include <algorithm>
#include <utility>

#include "core/util/EngineUtility.h"
#include "economy/FarmData.h"
#include "people/family/BloodData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/KingData.h"
#include "society/PlayersLogData.h"
#include "talk/TalkData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Group = HumanData::Group;
using Category = AreaData::HomeCategory;

// The citizen leads the household it lives in.
bool leadsOwnHousehold(const HumanData& man)
{
    const std::shared_ptr<FamilyData> family = man.Familys();
    return family && family->Leader() == man.ManId();
}

// The citizen's household exists and is empty.
bool emptyHousehold(const HumanData& man)
{
    const std::shared_ptr<FamilyData> family = man.Familys();
    return family && family->IsEmpty();
}

// Matches by citizen id, so a different object for the same citizen still counts. A null who gives
// false, but leader and partner are dereferenced unchecked, so callers test them first.
bool isOneOf(const std::shared_ptr<HumanData>& who, const HumanData* leader, const HumanData* partner)
{
    return who && (who->ManId() == leader->ManId() || who->ManId() == partner->ManId());
}

CompanyData* registryOf() { return WorldData::Companys().get(); }

} // namespace

// True for the patriarch and also for both heirs in line, so every rule built on it treats a
// successor like the patriarch. A missing registry or striker group simply gives false.
bool WorldData::isPatriarch(const HumanData* man)
{
    const CompanyData* registry = registryOf();
    const CompanyStriker* strikers = registry ? registry->Strikers.get() : nullptr;
    return man && strikers && (strikers->IsPatriarch(man) || strikers->IsSuccessor(man) || strikers->IsNextSuccessor(man));
}

bool WorldData::testTopKnight(const HumanData* leader, const HumanData* partner)
{
    const CompanyData* registry = registryOf();
    return leader && partner && registry && registry->Knights && isOneOf(registry->Knights->Leader(), leader, partner);
}

bool WorldData::testTopGunner(const HumanData* leader, const HumanData* partner)
{
    const CompanyData* registry = registryOf();
    return leader && partner && registry && registry->Gunners && isOneOf(registry->Gunners->Leader(), leader, partner);
}

bool WorldData::testPairSuccessorKing(const HumanData* leader, const HumanData* partner)
{
    // Id 0 stands for having no successor; without the test for it below, a citizen with id 0
    // would match.
    const uint32_t successor = saveData && saveData->KingData() ? saveData->KingData()->SuccessorId() : 0;
    return leader && partner && successor != 0 && (successor == leader->ManId() || successor == partner->ManId());
}

bool WorldData::testPriorityLeader(const HumanData* man)
{
    if (!man || !leadsOwnHousehold(*man)) {
        return false;
    }
    // The home must fit the citizen's own group: a knight leading a household in a Castle home
    // counts, the same knight in a Farmer home does not.
    const Category category = AreaData::GetHomeKeyword(man->HomeArea());
    return (man->IsKnight() && category == Category::Castle) || (man->IsGunner() && category == Category::Gunner) ||
           (man->IsFarmer() && category == Category::Farmer);
}

// Keeps insertion order and drops disabled or repeated homes, so whatever is added first stays at
// the front of the list.
void WorldData::addListHouse(std::vector<AreaName>& list, AreaName add)
{
    if (AreaNameExt::IsEnable(add) && std::find(list.begin(), list.end(), add) == list.end()) {
        list.push_back(add);
    }
}

// Searches in three steps: a home of the right category that one of the couple already leads, then
// a listed home where one of them belongs to an empty household, then a random listed home with
// nobody in it. Returns unknown when all three fail.
AreaName WorldData::findFreeHouse(const std::vector<AreaName>& homes, const HumanData* leader,
                                  const HumanData* partner, AreaData::HomeCategory category)
{
    for (const HumanData* man : {leader, partner}) {
        // Only the category is compared here, so a home that is not in the homes list can be
        // returned too. The leader is checked before the partner.
        if (man && leadsOwnHousehold(*man) && AreaData::GetHomeKeyword(man->HomeArea()) == category) {
            return man->HomeArea();
        }
    }
    for (AreaName house : homes) {
        for (const HumanData* man : {leader, partner}) {
            if (man && house == man->HomeArea() && emptyHousehold(*man)) {
                return house;
            }
        }
    }
    std::vector<AreaName> empty;
    for (AreaName house : homes) {
        if (!testHumanByHome(house, nullptr)) {
            empty.push_back(house);
        }
    }
    // Must come before the pick: with a count of 0 the clamp bounds would be 0 and -1, which
    // std::clamp does not allow.
    if (empty.empty()) {
        return AreaName::unknown;
    }
    const int32_t count = static_cast<int32_t>(empty.size());
    // The clamp keeps the index valid even if the random call returns its upper bound: with 3
    // homes, a result of 3 becomes index 2.
    return empty[static_cast<size_t>(std::clamp(EngineUtility::RangeRandom(0, count), 0, count - 1))];
}

// Applies the rules from strongest to weakest and returns at the first match, so their order is
// the priority. Whenever both citizens satisfy the same rule, the leader's home wins.
AreaName WorldData::scanNewMarriagedHome(const HumanData* leader, const HumanData* partner)
{
    if (!leader || !partner) {
        return AreaName::unknown;
    }
    if (leader->IsKing() || partner->IsKing()) {
        return AreaData::KingHomes();
    }
    if (isPatriarch(leader)) {
        return leader->HomeArea();
    }
    if (isPatriarch(partner)) {
        return partner->HomeArea();
    }
    for (const HumanData* man : {leader, partner}) {
        // A player's residence is left out here and is instead added as a further choice in
        // ScanNewHouseByMarry.
        if (!man->IsPlayer() && leadsOwnHousehold(*man) &&
            AreaData::GetHomeKeyword(man->HomeArea()) == Category::Residence) {
            return man->HomeArea();
        }
    }
    // The first home of the institution's houses that a rule finds; unknown lets the next rule try.
    AreaName found = AreaName::unknown;
    // Writes its result to found, which is meaningful only right after a true return; each further
    // attempt overwrites it.
    const auto tryHomes = [&](const std::vector<AreaName>& homes, Category category) {
        found = findFreeHouse(homes, leader, partner, category);
        return AreaNameExt::IsEnable(found);
    };
    const bool successor = testPairSuccessorKing(leader, partner);
    // When no castle home is found, control falls through, so a knight married to a gunner can
    // still get a gunner home.
    if (leader->IsKnight() || partner->IsKnight()) {
        if (testTopKnight(leader, partner)) {
            return AreaData::KnightLeaderHomes();
        }
        if (tryHomes(AreaData::KnightHomes(), Category::Castle)) {
            return found;
        }
    }
    if (leader->IsGunner() || partner->IsGunner()) {
        if (testTopGunner(leader, partner)) {
            return AreaData::GunnerLeaderHomes();
        }
        // A couple that includes the king's successor looks among the knights' homes even though
        // one of them is a gunner. If that fails, the gunner homes are not tried.
        if (successor ? tryHomes(AreaData::KnightHomes(), Category::Castle)
                      : tryHomes(AreaData::GunnerHomes(), Category::Gunner)) {
            return found;
        }
    } else if (successor && tryHomes(AreaData::KnightHomes(), Category::Castle)) {
        return found;
    }
    if ((leader->IsFarmer() || partner->IsFarmer()) && tryHomes(AreaData::FarmersHomes(), Category::Farmer)) {
        return found;
    }
    if (const AreaName house = freeHouse(); AreaNameExt::IsEnable(house)) {
        return house;
    }
    // Last resort, returned without a check that the home is enabled; MarriageHumans does that
    // check itself.
    return leader->HomeArea();
}

std::vector<AreaName> WorldData::ScanNewHouseByMarry(const HumanData* leader, const HumanData* partner)
{
    std::vector<AreaName> list;
    if (!leader || !partner) {
        return list;
    }
    // The automatic choice goes in first, so it heads the list unless it is disabled.
    addListHouse(list, scanNewMarriagedHome(leader, partner));
    // Without a player there is nobody to choose, and a king's or patriarch's home is fixed, so
    // the list ends with the automatic choice.
    if ((!leader->IsPlayer() && !partner->IsPlayer()) || leader->IsKing() || partner->IsKing() ||
        isPatriarch(leader) || isPatriarch(partner)) {
        return list;
    }
    for (const HumanData* man : {leader, partner}) {
        if (man->IsPlayer() && AreaData::GetHomeKeyword(man->HomeArea()) == Category::Residence) {
            addListHouse(list, man->HomeArea());
        }
    }
    // Tested after the residences are added: a couple with a leading position can still be offered
    // the player's residence, but not their other present homes.
    if (testTopKnight(leader, partner) || testTopGunner(leader, partner) || testPriorityLeader(leader) ||
        testPriorityLeader(partner)) {
        return list;
    }
    for (const HumanData* man : {leader, partner}) {
        if (!testHumanByHome(man->HomeArea(), man)) {
            addListHouse(list, man->HomeArea());
        }
    }
    return list;
}

// Both pointers are taken by value, so the swaps below change who leads the new household without
// touching the caller's variables. Returns false before changing either citizen if the marriage
// cannot take place.
bool WorldData::MarriageHumans(std::shared_ptr<HumanData> leader, std::shared_ptr<HumanData> partner,
                               AreaName newHome)
{
    if (!leader || !partner || leader == partner || leader->IsMarriaged() || partner->IsMarriaged()) {
        return false;
    }
    // The leader's family name becomes the household's, so a partner with a priority name takes
    // the lead. If both have one, the partner's name passes on.
    if (partner->IsPriorityFamilyName()) {
        std::swap(leader, partner);
    }
    // With no player and no priority name involved, the name is decided by roughly an even draw:
    // 4999 swaps, 5000 does not.
    if (!leader->IsPlayer() && !partner->IsPlayer() && !leader->IsPriorityFamilyName() &&
        !partner->IsPriorityFamilyName() && EngineUtility::RangeRandom(0, 10000) < 5000) {
        std::swap(leader, partner);
    }
    // Recorded before the marriage moves the couple, because these homes are compared with the new
    // one further down.
    const AreaName oldHomes[] = {leader->HomeArea(), partner->HomeArea()};
    if (AreaNameExt::IsUnknown(newHome)) {
        newHome = scanNewMarriagedHome(leader.get(), partner.get());
    }
    // Covers a home passed in by the caller as well as one found by the scan.
    if (!AreaNameExt::IsEnable(newHome)) {
        return false;
    }
    const std::shared_ptr<GameDate> today = saveData ? saveData->Today() : nullptr;
    std::shared_ptr<FamilyData> family =
        FamilyData::CreateMarried(leader->FamilyName(), newHome, leader->ManId(), partner->ManId(), today.get());
    // No household id left: nothing may change, or both would join a household that does not exist.
    if (!family) {
        return false;
    }
    if (leader->IsDate() || partner->IsDate()) {
        TalkData::ExitDate(leader.get(), partner.get(), false);
    }
    leader->SetHusband(partner.get(), false);
    leader->Marriage(family->FamilyId());
    partner->Marriage(family->FamilyId());
    // The move leaves family null, so both Marriage calls have to read its id before this.
    listFamilys.push_back(std::move(family));
    for (AreaName home : oldHomes) {
        if (home != newHome) {
            PushFreeHouse(home, nullptr);
        }
    }
    // Exactly one branch runs, and royalty outranks strikers: a king marrying a striker heir is
    // handled as a royal marriage. The citizen with the rank is passed first, whichever of the two
    // leads the household.
    if (BloodData::IsKingOrSuccessor(leader.get())) {
        changeNewRoyalByMarriage(leader, partner);
    } else if (BloodData::IsKingOrSuccessor(partner.get())) {
        changeNewRoyalByMarriage(partner, leader);
    } else if (BloodData::IsStrikerOrSuccessor(leader.get())) {
        changeNewStrikerByMarriage(leader, partner);
    } else if (BloodData::IsStrikerOrSuccessor(partner.get())) {
        changeNewStrikerByMarriage(partner, leader);
    } else {
        changeNewPeopleByMarriage(*leader);
        changeNewPeopleByMarriage(*partner);
    }
    if (farmDatas) {
        farmDatas->MarriagedOwn(leader.get(), partner.get());
    }
    if (leader->IsPlayer() || partner->IsPlayer()) {
        if (saveData && saveData->PlayersLog()) {
            saveData->PlayersLog()->AddMarry();
        }
        if (achievement) {
            achievement->SetComplete(AchievementData::Kind::Marriage);
        }
    }
    return true;
}

void WorldData::changeNewRoyalByMarriage(const std::shared_ptr<HumanData>& leader,
                                         const std::shared_ptr<HumanData>& partner)
{
    CompanyData* registry = registryOf();
    if (!registry) {
        return;
    }
    using Index = JobTitle::Index;
    // A striker leaves the old group before becoming Royal. The job depends on the spouse:
    // KingHusband beside a king, People beside a successor.
    if (partner->IsStriker()) {
        if (registry->Strikers) {
            registry->Strikers->Kill(partner.get());
        }
        partner->SetCompany(Group::Royal);
        partner->SetCurrentJob(static_cast<uint8_t>(leader->IsKing() ? Index::KingHusband : Index::People));
    }
    if (leader->IsKing()) {
        if (registry->Gunners) {
            registry->Gunners->DelCandidate(leader.get());
        }
        leader->SetCompany(Group::Royal);
        KingData::UpdateKingsHusbandJob(partner.get());
        return;
    }
    // Reached only when the spouse is a successor. A partner from the People joins the Royal
    // group, while a knight, gunner or farmer keeps their own.
    if (partner->Company() == Group::People) {
        partner->SetCompany(Group::Royal);
    }
}

void WorldData::changeNewStrikerByMarriage(const std::shared_ptr<HumanData>& /*leader*/,
                                           const std::shared_ptr<HumanData>& partner)
{
    CompanyData* registry = registryOf();
    if (!registry) {
        return;
    }
    // Has to be read before SetCompany below puts the partner into the Striker group.
    if (!partner->IsStriker()) {
        partner->SetIsMarryStriker(true);
    }
    switch (partner->Company()) {
    case Group::Knight:
        if (registry->Knights) {
            registry->Knights->Kill(partner.get());
        }
        break;
    case Group::Gunner:
        if (registry->Gunners) {
            registry->Gunners->Kill(partner.get());
        }
        break;
    case Group::Farmer:
        if (registry->Farmers) {
            registry->Farmers->Kill(partner.get());
        }
        break;
    case Group::People: break;
    // Groups not listed above, such as Royal, keep their group and job; only the flag set earlier
    // remains.
    default: return;
    }
    partner->SetCompany(Group::Striker);
    partner->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::Striker));
    partner->SetTitles(static_cast<uint32_t>(HumanData::Titles::Warrior));
    if (registry->Gunners) {
        registry->Gunners->DelCandidate(partner.get());
    }
    // Runs once group, job and title are set, so the distribution works from the new position.
    registry->DistributionByNewJob(partner, false, false, false);
    if (registry->Strikers) {
        registry->Strikers->SetStrikerLog(partner.get());
    }
}

void WorldData::changeNewPeopleByMarriage(HumanData& man)
{
    // Reached when neither spouse is a king, a striker head or an heir to either. A Royal marrying
    // a farmer becomes one of the People, and the farmer stays a farmer.
    if (man.IsStriker() || man.Company() == Group::Royal) {
        man.ChangeToPeople(false);
    }
}

} // namespace kingdom
