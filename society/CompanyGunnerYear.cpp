// CompanyGunner: the gunners' year: the sorting day, the new year, the candidates' desk and automatic applications, the leader's house and the salary.
#include <algorithm>
#include <utility>

#include "behaviour/ActionData.h"
#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Ends the cycle SortGunner began on day 28: RankManager puts the prepared ranking into force
// under the Gunner group, then the old election is dropped. A missing ranking is tolerated and the
// rest is still cleared.
void CompanyGunner::SetupNewYear()
{
    changed = true;
    if (rankData) {
        rankData->SetupNewYear(HumanData::Group::Gunner);
    }
    // VoteMember keeps its list once built, so without these two resets last year's names and
    // winner would stand in the next election too.
    nextChief.reset();
    listVoteMember.reset();
}

void CompanyGunner::SortGunner(const std::vector<std::optional<ManID>>& nextKnights)
{
    changed = true;
    if (!rankData) {
        rankData = std::make_shared<RankManager>();
    }
    // The applicants are read from the candidate list here, so that list may be emptied only after
    // this call.
    rankData->SwapRanker(WorldData::SortType::ExplorePointYearDescendingOrder, CountExective, dropAcount, CountMember,
                         dropBcount, GetCandidateList(), nextKnights);
    rankCandidate.emplace();
}

// On day 28 of an ordinary year the ceiling is 5: with 3 candidates and a ReceiptG count of 1, 5 -
// 3 - 1 = 1 still lets a citizen go; a count of 2 leaves 0 and refuses.
bool CompanyGunner::TestCandidateLimitDaily() const
{
    const SaveInfo* info = WorldData::SaveData().get();
    const GameDate* date = info ? info->Today().get() : nullptr;
    if (date == nullptr) {
        return false;
    }
    int32_t ceiling = 0;
    switch (date->ValueDay()) {
    // Each ceiling is for the whole list, not for the newcomers of that day: 5 candidates close
    // day 28 but leave room for 7 more on day 29.
    case 0: ceiling = date->IsDDCupYear() ? 0 : 16; break;
    case 28: ceiling = date->IsDDCupBefore() ? 0 : 5; break;
    case 29: ceiling = date->IsDDCupBefore() ? 0 : 12; break;
    default: break;
    }
    const int32_t candidates = CountCandidateList();
    if (ceiling == 0 || candidates >= ceiling) {
        return false;
    }
    return ceiling - candidates - CompanyKnight::ScanCountGoReceipt(ActionData::ActionCode::ReceiptG) >= 1;
}

void CompanyGunner::AutoCandidate()
{
    const SaveInfo* info = WorldData::SaveData().get();
    const GameDate* date = info ? info->Today().get() : nullptr;
    const std::shared_ptr<CompanyData> companys = WorldData::Companys();
    if (date == nullptr || date->ValueDay() != 1 || date->IsDDCupYear() || !companys) {
        return;
    }
    std::vector<std::shared_ptr<HumanData>> collected;
    std::vector<std::shared_ptr<HumanData>> commoners;
    for (const auto& [id, man] : companys->dictHumansData) {
        // Passing true opens day 1; citizens who are already candidates fail the qualification and
        // are not drawn again.
        if (!man || !man->IsLiving() || !man->IsAdult() || man->IsPlayer() || man->IsEnemyPvP() ||
            !IsApplicationQualification(man.get(), true)) {
            continue;
        }
        collected.push_back(man);
        if (man->Company() == HumanData::Group::People) {
            commoners.push_back(man);
        }
    }
    while (!collected.empty() && CountCandidateList() < 4) {
        // With two or more commoners left the draw is among them, otherwise among everybody still
        // collected, the last commoner included.
        const std::vector<std::shared_ptr<HumanData>>& pool = commoners.size() >= 2 ? commoners : collected;
        // A copy of the pointer, because the erases below shift the elements of the pool it came
        // from.
        const std::shared_ptr<HumanData> man =
            pool[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(pool.size())))];
        AddCandidate(man, true);
        // The citizen leaves both lists even when AddCandidate refuses, so each round shrinks the
        // pool and the loop ends.
        std::erase(collected, man);
        std::erase(commoners, man);
    }
}

void CompanyGunner::GoOutGunTopHouse()
{
    const std::shared_ptr<CompanyData> companys = WorldData::Companys();
    if (!companys) {
        return;
    }
    const AreaName house = AreaData::GunnerLeaderHomes();
    // The lodgers are gathered first, so that no home changes while the registry is being walked.
    std::vector<std::shared_ptr<HumanData>> lodgers;
    for (const auto& [id, man] : companys->dictHumansData) {
        if (man && man->IsLiving() && man->IsAdult() && man->Company() == HumanData::Group::People &&
            !man->IsEnemyPvP() && man->HomeArea() == house) {
            lodgers.push_back(man);
        }
    }
    const std::shared_ptr<HumanData> leader = Leader();
    if (lodgers.empty() || !leader || leader->ManId() == 0) {
        return;
    }
    for (const std::shared_ptr<HumanData>& man : lodgers) {
        if (!TestGunTopHouse(man.get())) {
            continue;
        }
        const AreaName free = WorldData::FreeHouse();
        if (AreaNameExt::IsEnable(free)) {
            man->ChangeNewHouse(free, false, false);
        }
    }
}

int32_t CompanyGunner::CalcPayroll(const std::shared_ptr<HumanData>& man)
{
    return CompanyData::PayMartialSalary(man, 0.0f, 0.0f, 0.0f);
}

} // namespace kingdom
