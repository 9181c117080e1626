// RankManager: the yearly promotion and relegation, the new year's jobs and the members' houses.
#include <algorithm>
#include <utility>

#include "core/util/EngineUtility.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/RankManager.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Group = HumanData::Group;
using HumanList = RankManager::HumanList;

// Carries a ranking from one year into the next. SwapRanker sorts this year's living members into
// two tiers, exchanges people between them and with outside candidates, and leaves the result in
// nextData. SetupNewYear later copies that over dicData, gives out the jobs and then applies the
// house rules to members and leavers. Jobs come before houses because houseMove reads the company
// and rank just given. Both methods write the rankings directly, past the accessors that drop the
// member caches, so each such change needs its own cache reset or rebuild. The gunners' next
// ranking must be ready before the farmers' is made, since the farmers' run excludes everyone in
// it.
bool yearLiving(const std::shared_ptr<HumanData>& man) { return man && man->IsLiving(); }

// Compares ids, not pointers; a missing citizen on either side matches nobody, not even another
// missing one.
bool sameId(const std::shared_ptr<HumanData>& a, const HumanData* b) { return a && b && a->ManId() == b->ManId(); }

std::shared_ptr<HumanData> knightsLeader()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Knights ? companys->Knights->Leader() : nullptr;
}

std::shared_ptr<HumanData> gunnersLeader()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Gunners ? companys->Gunners->Leader() : nullptr;
}

// Pays the house's price from the citizen's money; false when it is short.
bool payHouse(const std::shared_ptr<HumanData>& man, AreaName house)
{
    const int32_t price = AreaData::HomePrice(house, man.get());
    // A house priced at zero or below is free and leaves the money untouched. Otherwise the exact
    // price is enough: with 500 in hand a house at 500 is bought, one at 501 is not.
    if (price <= 0) {
        return true;
    }
    if (man->Money() < price) {
        return false;
    }
    man->AddMoney(-price);
    return true;
}

} // namespace

// True means left out, so SwapRanker adds a citizen only on false. The tests run from a missing
// citizen, through next year's knights and the gunners' coming ranking, to the registry's own
// answer.
bool RankManager::testNextKnight(const std::vector<std::optional<ManID>>& nextKnights, const HumanData* hd,
                                 WorldData::SortType sortType)
{
    if (hd == nullptr) {
        return true;
    }
    const uint32_t id = hd->ManId();
    if (std::any_of(nextKnights.begin(), nextKnights.end(), [id](const std::optional<ManID>& e) { return e && e->Who() == id; })) {
        return true;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // The sort by job points marks the farmers' run; the gunners' run sorts by explore points and
    // skips this test, so its own members do not exclude themselves.
    if (sortType == WorldData::SortType::JobPointYearDescendingOrder && companys && companys->Gunners) {
        const HumanList gunners = companys->Gunners->NextMembers();
        if (std::any_of(gunners.begin(), gunners.end(), [hd](const std::shared_ptr<HumanData>& g) { return sameId(g, hd); })) {
            return true;
        }
    }
    // Without a company registry this is true, and nobody enters the new ranking.
    return !(companys && companys->TestDudaStriker(hd, 1));
}

std::shared_ptr<HumanData> RankManager::SwapRanker(WorldData::SortType sortType, int32_t countA, int32_t dropAcount,
                                                   int32_t countB, int32_t dropBcount,
                                                   const std::optional<HumanList>& listC,
                                                   const std::vector<std::optional<ManID>>& nextKnights)
{
    HumanList tierA;
    HumanList tierB;
    // Tiers are cut by position, not by head count, so gaps and dead members leave a tier short.
    // With countA 4 and countB 12, position 3 is in A, 4 to 15 are in B, and 16 or above falls
    // out.
    for (const int32_t position : SortedPositions(dicData)) {
        std::shared_ptr<HumanData> man = dicData.at(position).Data();
        if (!yearLiving(man)) {
            continue;
        }
        if (position < countA) {
            tierA.push_back(std::move(man));
        } else if (position < countA + countB) {
            tierB.push_back(std::move(man));
        }
    }
    HumanList tierC;
    // An empty list and no list differ: an empty one means no candidates at all, while no list
    // opens the search to every citizen in the registry.
    if (listC) {
        for (const std::shared_ptr<HumanData>& man : *listC) {
            // Farmers may come in through a given list, but the open search below admits neither
            // gunners nor farmers.
            if (yearLiving(man) && testEnableRanker(man.get(), false, true)) {
                tierC.push_back(man);
            }
        }
    } else if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        for (const auto& [id, man] : companys->dictHumansData) {
            if (yearLiving(man) && testEnableRanker(man.get(), false, false)) {
                tierC.push_back(man);
            }
        }
    }
    WorldData::SortHuman(sortType, tierA);
    WorldData::SortHuman(sortType, tierB);
    WorldData::SortHuman(sortType, tierC);

    // Taken before any exchange, because the best of B may be promoted into A a few lines on and
    // the caller still wants that citizen.
    const std::shared_ptr<HumanData> firstOfB = tierB.empty() ? nullptr : tierB.front();

    HumanList relegated;
    // Counts down to countA - dropAcount, so a tier already that short loses nobody: with 4 and 1,
    // four members lose one and three or fewer lose none.
    while (static_cast<int32_t>(tierA.size()) > countA - dropAcount && !tierA.empty()) {
        relegated.push_back(tierA.back());
        tierA.pop_back();
    }
    // The relegated are still held apart here, so nobody just dropped from A can be drawn straight
    // back into it. An empty B leaves A short.
    while (static_cast<int32_t>(tierA.size()) < countA && !tierB.empty()) {
        tierA.push_back(tierB.front());
        tierB.erase(tierB.begin());
    }
    // The relegated were collected worst first, and inserting each at the front turns them round:
    // the best of them ends up heading B.
    for (const std::shared_ptr<HumanData>& man : relegated) {
        tierB.insert(tierB.begin(), man);
    }

    const bool gunners = sortType == WorldData::SortType::ExplorePointYearDescendingOrder;
    const auto newcomerTitle = static_cast<uint32_t>(gunners ? HumanData::Titles::NextGunner : HumanData::Titles::Worker);
    HumanList newcomers;
    size_t takenC = 0;
    // Newcomers wait in their own list, so the size tested is that of the old members alone and
    // the loop stops after dropBcount removals from a full tier. With countB 12 and dropBcount 2,
    // it runs while more than 10 are left; a single candidate removes only one.
    while (static_cast<int32_t>(tierB.size()) > countB - dropBcount && takenC < tierC.size() && !tierB.empty()) {
        const std::shared_ptr<HumanData>& newcomer = tierC[takenC++];
        newcomer->SetTitles(newcomerTitle);
        newcomers.push_back(newcomer);
        tierB.pop_back();
    }
    tierB.insert(tierB.end(), newcomers.begin(), newcomers.end());

    // The new ranking is built in a fresh manager so that Add numbers it from position 0.
    RankManager next;
    // Add refuses a position that reaches this number, so 4 and 12 allow positions 0 to 15.
    const int32_t limit = countA + countB;
    for (const HumanList* tier : {&tierA, &tierB}) {
        for (const std::shared_ptr<HumanData>& man : *tier) {
            // Someone left out here takes no position; the next one moves up, and the place freed
            // at the end goes to the remaining candidates below.
            if (!testNextKnight(nextKnights, man.get(), sortType)) {
                next.Add(man, limit);
            }
        }
    }
    // Starts after the candidates already taken, so none of them is added twice. The first refusal
    // by Add means the ranking is full, and later candidates would fail as well.
    for (size_t i = takenC; i < tierC.size(); ++i) {
        if (testNextKnight(nextKnights, tierC[i].get(), sortType)) {
            continue;
        }
        if (next.Add(tierC[i], limit) < 0) {
            break;
        }
    }
    if (gunners) {
        if (const std::shared_ptr<HumanData> master = next.Member(1)) {
            master->SetTitles(static_cast<uint32_t>(HumanData::Titles::MasterGun));
        }
    }
    // Only next year's ranking is replaced; dicData stays valid for the rest of this year.
    nextData = std::move(next.dicData);
    cacheNextMembers.reset();
    return firstOfB;
}

void RankManager::SetupNewYear(HumanData::Group team)
{
    const std::shared_ptr<CompanyData> companys = WorldData::Companys();
    // Collected by present company before any job changes. Those kept are struck off later, and
    // whoever remains has left the team.
    HumanList oldMembers;
    if (companys) {
        for (const auto& [id, man] : companys->dictHumansData) {
            if (!man || man->IsEnemyPvP()) {
                continue;
            }
            if (man->Company() == team) {
                oldMembers.push_back(man);
            }
            // Done for every citizen in the registry except arena opponents, not just for farmers,
            // so the farmers' new year also clears the flag for other companies.
            if (team == Group::Farmer) {
                man->ClearWorkerFlag();
            }
        }
    }
    const bool gunners = team == Group::Gunner;
    if (gunners && nextData && companys && companys->Gunners) {
        const std::shared_ptr<HumanData> chief = companys->Gunners->NextChief();
        std::optional<int32_t> chiefAt;
        for (const auto& [position, id] : *nextData) {
            // The map is walked in insertion order, not by position, so the lowest position has to
            // be searched for should the chief appear more than once.
            if (chief && id.Who() == chief->ManId() && (!chiefAt || position < *chiefAt)) {
                chiefAt = position;
            }
        }
        if (chiefAt && *chiefAt != 0) {
            const ManID chiefId = nextData->at(*chiefAt);
            if (nextData->contains(0)) {
                // Shifts everyone above the chief down by one, working from the chief's place
                // upwards so that nothing is overwritten before it is copied. With positions 0, 1,
                // 3, 4 and the chief at 3: 3 is erased because 2 is empty, 1 moves to 2, 0 moves
                // to 1, and the chief takes 0. Position 4 is untouched.
                for (int32_t p = *chiefAt; p >= 1; --p) {
                    const auto upper = nextData->find(p - 1);
                    if (upper == nextData->end()) {
                        nextData->erase(p);
                    } else {
                        // Copied out first, since inserting into the map can invalidate the
                        // iterator.
                        const ManID moved = upper->second;
                        nextData->insert_or_assign(p, moved);
                    }
                }
            } else {
                nextData->erase(*chiefAt);
            }
            nextData->insert_or_assign(0, chiefId);
            remakeNextMemberCache();
        }
    }
    if (nextData) {
        // A copy, not a move, because the gunners keep next year's ranking in a cup year. With
        // nothing prepared, the current ranking carries on and its members are confirmed again
        // below.
        dicData = *nextData;
        cacheMembers.reset();
        const SaveInfo* info = WorldData::SaveData().get();
        const bool cupYear = info && info->Today() && info->Today()->IsDDCupYear();
        if (!(gunners && cupYear)) {
            nextData.reset();
            cacheNextMembers.reset();
        }
    }

    std::vector<int32_t> dropped;
    int32_t n = 0;
    for (const int32_t position : SortedPositions(dicData)) {
        const std::shared_ptr<HumanData> man = dicData.at(position).Data();
        // Missing citizens fail this test too, which is why the pointer can be used without a
        // check afterwards.
        if (!testEnableRanker(man.get(), true, true)) {
            dropped.push_back(position);
            continue;
        }
        if (gunners) {
            man->ChangeToGunner(n);
        } else {
            man->ChangeToFarmer(n);
        }
        // Counts only those kept, so jobs run without gaps even where positions do not: members at
        // 0, 1, 3 and 4 get the numbers 0, 1, 2 and 3.
        ++n;
        houseMove(man);
        std::erase_if(oldMembers, [&](const std::shared_ptr<HumanData>& old) { return sameId(old, man.get()); });
    }
    for (const int32_t position : dropped) {
        dicData.erase(position);
    }
    cacheMembers.reset();

    for (const std::shared_ptr<HumanData>& man : oldMembers) {
        man->ChangeToPeople(false);
        // Reached only by old members not kept in the new ranking. They become commoners in any
        // case; the house tests decide only whether they also look for another home.
        if (!testSpecialHouse(man.get()) && !testRankerFamily(man.get(), team)) {
            leaveRanking(man, team);
        }
    }

    if (gunners && companys) {
        const AreaName leaderHouse = AreaData::GunnerLeaderHomes();
        const std::shared_ptr<HumanData> top = Member(1);
        // Gathered in full before anyone is moved, so each test sees the household as it stood.
        HumanList exit;
        for (const auto& [id, man] : companys->dictHumansData) {
            if (companys->TestLeaderHouseExitFamily(man.get(), top.get(), leaderHouse)) {
                exit.push_back(man);
            }
        }
        companys->ExpelLeaderHouse(exit, leaderHouse);
    }
}

void RankManager::leaveRanking(const std::shared_ptr<HumanData>& man, HumanData::Group team)
{
    const AreaName house = WorldData::FreeHouse();
    if (!AreaNameExt::IsEnable(house) || man->IsPlayer()) {
        return;
    }
    const AreaName leaderHouse = AreaData::GunnerLeaderHomes();
    // The leader house must be vacated whatever the former gunner's means, so leaving it costs
    // nothing; any other move has to be paid for, and those who cannot pay stay.
    const bool freeOfCharge = team == Group::Gunner && man->HomeArea() == leaderHouse && house != leaderHouse;
    if (!freeOfCharge && !payHouse(man, house)) {
        return;
    }
    man->ChangeNewHouse(house, false, false);
}

void RankManager::houseMove(const std::shared_ptr<HumanData>& man)
{
    if (!man || man->IsKing() || man->IsKingHusband()) {
        return;
    }
    const Group group = man->Company();
    if (group != Group::Farmer && group != Group::Gunner) {
        return;
    }
    const AreaName home = man->HomeArea();
    const std::shared_ptr<HumanData> spouse = man->GetHusband();
    // A farmer or lower gunner married to the knights' leader keeps the present home.
    const bool spouseLeadsKnights = spouse && sameId(knightsLeader(), spouse.get());
    const AreaName gunLeaderHouse = AreaData::GunnerLeaderHomes();
    AreaName target = AreaName::unknown;
    std::vector<AreaName> candidates;
    if (group == Group::Farmer) {
        if (spouseLeadsKnights || AreaData::GetDiscountType(home) == AreaData::AreaType::Farm) {
            return;
        }
        candidates = AreaData::FarmersHomes();
    } else if (man->Rank() != 0) {
        if ((home == gunLeaderHouse && testSpecialHouse(man.get())) || spouseLeadsKnights ||
            AreaData::GetDiscountType(home) == AreaData::AreaType::Magic) {
            return;
        }
        candidates = AreaData::GunnerHomes();
    } else {
        if (home == gunLeaderHouse) {
            return;
        }
        target = gunLeaderHouse;
    }
    // Passed over by a gunners' leader whose target is already set; the rest still need a house
    // picked.
    if (!AreaNameExt::IsEnable(target)) {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        if (testSpecialHouse(man.get()) || !(companys && companys->Gunners && companys->Gunners->TestGunTopHouse(man.get()))) {
            return;
        }
        // Occupied houses go first, so the random pick is among free ones. If none is left, only a
        // gunner still in the leader house falls back on the world's free house; for others the
        // target stays unknown and they do not move.
        std::erase_if(candidates, [](AreaName house) { return !WorldData::TestFreeHouse(house); });
        if (!candidates.empty()) {
            target = candidates[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size())))];
        } else if (home == gunLeaderHouse) {
            target = WorldData::FreeHouse();
        }
    }
    // payHouse takes the money as it tests, so it has to stay last: every other reason not to move
    // must be ruled out before anything is charged.
    if (!AreaNameExt::IsEnable(target) || target == home || man->IsPlayer() || !payHouse(man, target)) {
        return;
    }
    man->ChangeNewHouse(target, AreaData::TestEnableLeaderHouse(man.get()), false);
}

bool RankManager::testSpecialHouse(const HumanData* target)
{
    // Every rule below depends on a marriage, so a single citizen never qualifies.
    if (target == nullptr || target->IsSingle()) {
        return false;
    }
    const AreaName home = target->HomeArea();
    const std::shared_ptr<HumanData> spouse = target->GetHusband();
    switch (AreaData::GetHomeKeyword(home)) {
    case AreaData::HomeCategory::Residence: return true;
    // Answers at once, while the Unique and default cases go on to the two leader houses below.
    case AreaData::HomeCategory::Striker: return spouse && spouse->IsStriker();
    case AreaData::HomeCategory::Unique:
        if (home == AreaData::KingHomes() && (target->IsKing() || (spouse && spouse->IsKing()))) {
            return true;
        }
        break;
    default: break;
    }
    if (home == AreaData::KnightLeaderHomes() && spouse && sameId(knightsLeader(), spouse.get())) {
        return true;
    }
    // Only the spouse's leadership counts in the leader houses; for the king's home either partner
    // may be the king.
    return home == AreaData::GunnerLeaderHomes() && spouse && sameId(gunnersLeader(), spouse.get());
}

bool RankManager::testRankerFamily(const HumanData* target, HumanData::Group team)
{
    if (target == nullptr) {
        return false;
    }
    const AreaName home = target->HomeArea();
    const AreaData::AreaType kind = team == Group::Farmer ? AreaData::AreaType::Farm : AreaData::AreaType::Magic;
    // True here means "stay": a home that is not the team's kind of house need not be given up on
    // leaving the team.
    if (AreaData::GetDiscountType(home) != kind) {
        return true;
    }
    const std::shared_ptr<FamilyData> family = target->Familys();
    if (!family) {
        return false;
    }
    for (const uint32_t who : family->ListFamilys()) {
        // Skipped so that a citizen still in the team does not count as his own reason to stay.
        if (who == target->ManId()) {
            continue;
        }
        const std::shared_ptr<HumanData> member = WorldData::FindHuman(who);
        if (yearLiving(member) && member->HomeArea() == home && member->Company() == team) {
            return true;
        }
    }
    return false;
}

} // namespace kingdom
