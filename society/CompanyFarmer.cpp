// CompanyFarmer: the farmers' ranking queries, the shop man and the farmers' saved record.
#include "society/CompanyFarmer.h"

#include <utility>

#include "core/storage/SaveManager.h"
#include "economy/DropData.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventLabelExt.h"
#include "master/MasterItemFusion.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps the farmers' ranking and the year's shop man in step. The ranking work is passed on to
// RankManager, and this code adds the farmers' limits, support gold, salaries and the bazaar
// stall. SortFarm() picks the shop man, and he holds the stall until a later sort, his death or
// CleanupShop() ends it. Methods that alter the ranking raise the changed flag, and a missing
// ranking is answered with null, empty or 0.
void CompanyFarmer::Kill(const HumanData* man)
{
    changed = true;
    if (rankData) {
        rankData->Kill(man);
    }
    if (IsShopMan(man)) {
        CleanupShop();
    }
}

// Recalls the bazaar's goods before the shop man is cleared, and clears him even if there is no
// drop data. The changed flag is left to the callers: Kill() and SortFarm() raise it beforehand.
void CompanyFarmer::CleanupShop()
{
    if (const auto& drops = WorldData::DropData()) {
        drops->RecalledBazaar();
    }
    shopMan.reset();
}

std::shared_ptr<HumanData> CompanyFarmer::ShopMan() const { return shopMan ? shopMan->Data() : nullptr; }

// Id 0 stands for nobody, so it never matches, even when the stored reference is 0 as well.
bool CompanyFarmer::IsShopMan(const HumanData* who) const
{
    return who != nullptr && shopMan && who->ManId() != 0 && shopMan->Who() == who->ManId();
}

std::shared_ptr<HumanData> CompanyFarmer::Leader() const { return rankData ? rankData->Leader() : nullptr; }

CompanyFarmer::HumanList CompanyFarmer::AllMembers() const
{
    return rankData ? rankData->AllMembers() : std::nullopt;
}

std::vector<std::shared_ptr<HumanData>> CompanyFarmer::NextMembers() const
{
    return rankData ? rankData->NextMembers() : std::vector<std::shared_ptr<HumanData>>{};
}

// The index counts places in AllMembers(), not ranks: a rank whose citizen is missing is skipped
// there, and those behind it move up.
std::shared_ptr<HumanData> CompanyFarmer::GetMember(int32_t index) const
{
    const HumanList members = AllMembers();
    if (!members || index < 0 || static_cast<size_t>(index) >= members->size()) {
        return nullptr;
    }
    return (*members)[static_cast<size_t>(index)];
}

bool CompanyFarmer::IsLeaderPC() const
{
    const std::shared_ptr<HumanData> leader = Leader();
    return leader && leader->IsPlayer() && !leader->IsCriticalCondition();
}

int32_t CompanyFarmer::Add(const std::shared_ptr<HumanData>& man)
{
    if (!rankData) {
        rankData = std::make_shared<RankManager>();
    }
    const int32_t position = rankData->Add(man, totalCount);
    changed = true;
    return position;
}

std::shared_ptr<HumanData> CompanyFarmer::NextChief() { return rankData ? rankData->NextChief(true) : nullptr; }

std::shared_ptr<HumanData> CompanyFarmer::DietMember() const
{
    return rankData ? rankData->DietMember(totalCount) : nullptr;
}

std::shared_ptr<HumanData> CompanyFarmer::ScanDeputy(std::vector<std::shared_ptr<HumanData>> disables)
{
    return rankData ? rankData->ScanDeputy(std::move(disables)) : nullptr;
}

// Pays the money itself, so each call pays again. The result is one share, not the sum: with the
// player among three farmers under the emphasis policy, each gets 5000 and the result is 5000.
int32_t CompanyFarmer::FarmerSupportGold() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->IsWorkFarm()) {
        return 0;
    }
    const int32_t gold = info->IsEmphasisFarm() ? 5000 : 2500;
    bool paidPlayer = false;
    for (const std::shared_ptr<HumanData>& man : AllMembers().value_or(HumanList::value_type{})) {
        if (man) {
            man->AddMoney(gold);
            paidPlayer = paidPlayer || man->IsPlayer();
        }
    }
    return paidPlayer ? gold : 0;
}

void CompanyFarmer::SetupNewYear()
{
    changed = true;
    if (rankData) {
        rankData->SetupNewYear(HumanData::Group::Farmer);
    }
}

// Tiers A and B are sorted together as 3 + 10 = 13 places with 3 to drop, tier C as 20 places with
// 5. Without an mvp the stall closes.
void CompanyFarmer::SortFarm(const std::vector<std::optional<ManID>>& nextKnights)
{
    changed = true;
    if (!rankData) {
        rankData = std::make_shared<RankManager>();
    }
    const std::shared_ptr<HumanData> mvp =
        rankData->SwapRanker(WorldData::SortType::JobPointYearDescendingOrder, CountArank + CountBrank, dropABcount,
                             CountCrank, dropCcount, std::nullopt, nextKnights);
    if (!mvp) {
        CleanupShop();
        return;
    }
    shopMan = ManID(mvp);
    mvp->CompleteAchievement(AchievementData::Kind::FarmerMVP);
}

// With 1000 job points, groups A and B come to 13000, C to 7750 and the rest to 5000 before
// PaySalary() handles the amount.
int32_t CompanyFarmer::CalcPayroll(const std::shared_ptr<HumanData>& man)
{
    if (!man) {
        return 0;
    }
    const float job = static_cast<float>(man->JobPointLocal());
    switch (man->RankGroup()) {
    case FusionRank::A:
    case FusionRank::B: return CompanyData::PaySalary(man, 10000.0f + 3.0f * job);
    case FusionRank::C: return CompanyData::PaySalary(man, 5000.0f + 2.75f * job);
    default: return CompanyData::PaySalary(man, 2500.0f + 2.5f * job);
    }
}

// The record has no presence byte for the ranking, so a missing one is written as an empty
// RankManager; otherwise the reader would take the shop man's bytes for a ranking.
void CompanyFarmer::Save5792() const
{
    (rankData ? *rankData : RankManager()).Save5792();
    SaveManager::Write(shopMan);
}

// Reads in the order of Save5792(). The flag is lowered last because a new object starts as
// changed.
std::shared_ptr<CompanyFarmer> CompanyFarmer::Load5792()
{
    auto farmers = std::make_shared<CompanyFarmer>();
    farmers->rankData = RankManager::Load5792();
    farmers->shopMan = SaveManager::ReadManID();
    farmers->changed = false;
    return farmers;
}

std::shared_ptr<HumanData> CompanyFarmer::EventLifeLeader(ScheduleSystem::EventLabel curEvt) const
{
    return rankData ? rankData->EventLifeLeader(curEvt, EventLabelExt::IsNewYearEvent(curEvt) || EventLabelExt::IsYearEndEvent(curEvt))
                    : nullptr;
}

} // namespace kingdom
