// FarmData: who owns and who may work a farm, a citizen's flower area and plots, and the name plates of farm land.
#include "economy/FarmData.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/GardenData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "server/features/PremiumData.h"
#include "society/CompanyData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/areas/LinkAreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Living citizens in registry order, arena opponents skipped.
template <class Visit>
bool anyLivingCitizen(Visit&& visit)
{
    // Stops at the first citizen for whom visit returns true; without a registry nobody matches.
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return false;
    }
    for (const auto& [id, man] : companys->DictHumans()) {
        if (man && !man->IsEnemyPvP() && visit(*man)) {
            return true;
        }
    }
    return false;
}

} // namespace

// ---- FarmInfo ----

bool FarmData::FarmInfo::HasHousePlots() const
{
    return List(GardenType::HouseVegetable) != nullptr || List(GardenType::HouseWheat) != nullptr;
}

// The stored owner wins. Failing that, a farm with house plots belongs to the household of the
// first citizen whose flower area it lies in, and 0 means nobody.
uint32_t FarmData::FarmInfo::OwnerID() const
{
    if (farmOwner != 0) {
        return farmOwner;
    }
    // This also spares farms without house plots the walk through all citizens.
    if (!HasHousePlots() || !AreaNameExt::IsEnable(farmArea)) {
        return 0;
    }
    uint32_t owner = 0;
    anyLivingCitizen([&](const HumanData& man) {
        if (GetFlowerArea(&man) == farmArea) {
            owner = man.FamilyId();
            return true;
        }
        return false;
    });
    return owner;
}

// GetFlowerArea answers unknown when a citizen has no flower area, so the farm's own area must be
// enabled before the two are compared.
bool FarmData::FarmInfo::isMyGarden(const HumanData* man) const
{
    return AreaNameExt::IsEnable(farmArea) && farmArea == GetFlowerArea(man);
}

// Each plot kind has its own rule of admission: costume, flower area or household. With type None,
// or on a farm without blocks, only the stored owner counts.
bool FarmData::FarmInfo::TestOwner(const HumanData* man, GardenType type) const
{
    if (!man) {
        return false;
    }
    if (type != GardenType::None && !farmBlocks.empty()) {
        const GardenList* list = List(type);
        // A kind the farm does not have is refused here, before costume or home can admit anyone.
        if (!list || list->empty()) {
            return false;
        }
        switch (type) {
        case GardenType::TropicalBee:
        case GardenType::TropicalFruit:
        case GardenType::TropicalFlower:
            return man->IsRoyalCostume();
        case GardenType::AtriumFlower1:
        case GardenType::AtriumFlower2:
            return man->IsTempleCostume();
        case GardenType::HouseWheat:
        case GardenType::HouseVegetable:
            return isMyGarden(man);
        case GardenType::Garden:
            // A premium player may tend a garden in a public space or special home by standing in
            // it, wherever he lives. Everyone else needs it to be his own flower area.
            if (man->IsPlayer() && PremiumData::IsPremium() && AreaNameExt::IsEnable(farmArea) &&
                (AreaData::GetAreaType(farmArea) == AreaData::AreaType::PublicSpace || testSpecialFlowerArea(farmArea))) {
                return man->NowArea() == farmArea;
            }
            return farmArea == GetFlowerArea(man);
        case GardenType::Wheat:
        case GardenType::Vegetable:
            // Where a farm also has house plots, the player is refused its ordinary wheat and
            // vegetables even if his household is the stored owner.
            if (man->IsPlayer() && AreaNameExt::IsEnable(farmArea) && HasHousePlots()) {
                return false;
            }
            break;
        default:
            break;
        }
    }
    return farmOwner == man->FamilyId();
}

// ---- The citizen's farms ----

const FarmData::FarmInfo* FarmData::firstAdmitted(const HumanData* man, GardenType type) const
{
    // List order decides: once a farm admits the citizen, later farms that would also admit him
    // are not considered.
    for (const std::shared_ptr<FarmInfo>& farm : allFarms) {
        if (farm && farm->TestOwner(man, type)) {
            return farm.get();
        }
    }
    return nullptr;
}

AreaName FarmData::Find(const HumanData* man, GardenType type) const
{
    const FarmInfo* farm = firstAdmitted(man, type);
    return farm ? farm->Area() : AreaName::unknown;
}

// Gives nullopt when no farm admits the citizen, when he is away from his house plots, or when the
// farm lacks the kind. An empty list means the plots exist but none is in the wanted stage.
std::optional<FarmData::GardenList> FarmData::Find(const HumanData* man, GardenType type, GardenStage stage) const
{
    const FarmInfo* farm = firstAdmitted(man, type);
    if (!farm) {
        return std::nullopt;
    }
    // An active citizen must stand in the farm's own area to be given house plots; an inactive one
    // gets them from anywhere.
    if (man->IsActive() && (type == GardenType::HouseWheat || type == GardenType::HouseVegetable) &&
        farm->Area() != man->NowArea()) {
        return std::nullopt;
    }
    // This list shares its plots with the farm, so erasing entries below removes nothing from the
    // farm itself.
    GardenList plots;
    if (type == GardenType::None) {
        for (GardenType kind : listFarmTypes) {
            if (const GardenList* list = farm->List(kind)) {
                plots.insert(plots.end(), list->begin(), list->end());
            }
        }
    } else if (const GardenList* list = farm->List(type)) {
        plots = *list;
    } else {
        return std::nullopt;
    }
    // Stages 5 and 6 are ripe, 2 to 4 are growing and 0 is empty. A plot at stage 1 fits none of
    // these and comes back only for the other filter values, which keep everything.
    const auto keep = [stage](const std::shared_ptr<GardenData>& plot) {
        const uint32_t id = plot ? plot->StageId() : 0;
        switch (stage) {
        case GardenStage::Harvest:
            return id == 5 || id == 6;
        case GardenStage::Growing_1:
            return id >= 2 && id <= 4;
        case GardenStage::None:
            return plot && id == 0;
        default:
            return true;
        }
    };
    std::erase_if(plots, [&keep](const std::shared_ptr<GardenData>& plot) { return !keep(plot); });
    return plots;
}

namespace {

// Without a block the soil number alone decides, so a match in any block will do.
bool hasPlot(const FarmData::FarmInfo& farm, GardenType type, std::optional<int16_t> block, int16_t soil)
{
    const FarmData::GardenList* list = farm.List(type);
    if (!list) {
        return false;
    }
    return std::any_of(list->begin(), list->end(), [&](const std::shared_ptr<GardenData>& plot) {
        return plot && plot->SoilNo() == soil && (!block || plot->BlockNo() == *block);
    });
}

} // namespace

bool FarmData::IsMine(AreaName area, const HumanData* man, GardenType type, int16_t block, int16_t soil) const
{
    for (const std::shared_ptr<FarmInfo>& farm : allFarms) {
        if (farm && farm->Area() == area && farm->TestOwner(man, type)) {
            // The first farm of the area that admits the citizen settles the answer, even if it
            // lacks the plot.
            return hasPlot(*farm, type, block, soil);
        }
    }
    return false;
}

// Unlike the overload with a block, this takes the first admitting farm anywhere and then requires
// it to lie in the area.
bool FarmData::IsMine(AreaName area, const HumanData* man, GardenType type, int16_t soil) const
{
    const FarmInfo* farm = firstAdmitted(man, type);
    return farm && farm->Area() == area && hasPlot(*farm, type, std::nullopt, soil);
}

bool FarmData::testSpecialFlowerArea(AreaName area)
{
    static constexpr AreaName homeGardenList[] = {AreaName::area_magiccaptain, AreaName::area_priesthome,
                                                  AreaName::area_mikohome, AreaName::area_knightcaptain,
                                                  AreaName::area_kinghome};
    return std::find(std::begin(homeGardenList), std::end(homeGardenList), area) != std::end(homeGardenList);
}

AreaName FarmData::GetFlowerArea(const HumanData* man)
{
    if (!man) {
        return AreaName::unknown;
    }
    const AreaName home = man->HomeArea();
    if (!AreaNameExt::IsEnable(home)) {
        return AreaName::unknown;
    }
    // These homes hold their own garden, so the neighbouring areas are not searched.
    if (testSpecialFlowerArea(home)) {
        return home;
    }
    const std::vector<AreaName>* links = LinkAreaData::GetAdjoin(home);
    if (!links) {
        return AreaName::unknown;
    }
    // Link order matters, because the first public space or entrance met ends the search.
    for (AreaName next : *links) {
        const AreaData::AreaType type = AreaData::GetAreaType(next);
        if (type == AreaData::AreaType::PublicSpace) {
            return next;
        }
        // An entrance is looked through one step only. With the links entrance, then public space,
        // the areas beyond the entrance decide, and if none of them is public the answer is
        // unknown, not the second link.
        if (type == AreaData::AreaType::Entrance) {
            if (const std::vector<AreaName>* beyond = LinkAreaData::GetAdjoin(next)) {
                for (AreaName far : *beyond) {
                    if (AreaData::GetAreaType(far) == AreaData::AreaType::PublicSpace) {
                        return far;
                    }
                }
            }
            return AreaName::unknown;
        }
    }
    return AreaName::unknown;
}

// ---- Name plates ----

std::optional<std::string> FarmData::FarmPlate::Address() const
{
    if (!farmInfo) {
        return std::nullopt;
    }
    return StringExt::FormatText("{0}－{1}", {AreaData::GetAreaName(farmInfo->Area()), std::to_string(blockId)});
}

uint32_t FarmData::FarmPlate::OwnerId() const
{
    // A free farm answers 0 directly, without OwnerID looking for a resident.
    return !farmInfo || farmInfo->IsFree() ? 0 : farmInfo->OwnerID();
}

namespace {

// Null for a plate without a farm or with a free one; the callers turn that into an absent text.
std::shared_ptr<FamilyData> plateFamily(const FarmData::FarmPlate& plate)
{
    if (!plate.Farm() || plate.Farm()->IsFree()) {
        return nullptr;
    }
    return WorldData::FindFamily(plate.Farm()->OwnerID());
}

} // namespace

std::optional<std::string> FarmData::FarmPlate::OwnerName() const
{
    const std::shared_ptr<FamilyData> family = plateFamily(*this);
    if (!family) {
        return std::nullopt;
    }
    const std::optional<std::string> format = SystemTextExt::GetText(SystemText::FamilyFormat);
    return format ? std::optional<std::string>(StringExt::FormatText(*format, {family->Name()})) : std::nullopt;
}

std::optional<std::string> FarmData::FarmPlate::OwnerHome() const
{
    const std::shared_ptr<FamilyData> family = plateFamily(*this);
    return family ? AreaData::GetAreaName(family->HomeArea()) : std::nullopt;
}

// Plates are numbered from 1 by ascending farm id, whatever the list order: farms 11, 12 and 13 of
// one area become plates 1, 2 and 3. Null farms are filtered out first because the sort
// dereferences each entry.
std::vector<FarmData::FarmPlate> FarmData::GetFarmPlates(AreaName area) const
{
    FarmList farms;
    std::copy_if(allFarms.begin(), allFarms.end(), std::back_inserter(farms),
                 [area](const std::shared_ptr<FarmInfo>& farm) { return farm && farm->Area() == area; });
    std::stable_sort(farms.begin(), farms.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    std::vector<FarmPlate> plates;
    for (size_t i = 0; i < farms.size(); ++i) {
        plates.emplace_back(static_cast<int32_t>(i + 1), farms[i]);
    }
    return plates;
}

std::optional<FarmData::FarmPlate> FarmData::GetFarmPlateFromFamilyId(AreaName area, uint32_t familyId) const
{
    for (const FarmPlate& plate : GetFarmPlates(area)) {
        // Free farms report owner 0, so asking for household 0 yields the first plate without an
        // owner.
        if (plate.OwnerId() == familyId) {
            return plate;
        }
    }
    return std::nullopt;
}

std::optional<FarmData::FarmPlate> FarmData::GetFarmPlateFromBlockId(AreaName area, int32_t blockId) const
{
    // Each farm spans two blocks, so blocks 1 and 2 give plate 1, 3 and 4 give plate 2, and block
    // 5 gives (5 - 1) / 2 + 1 = 3. A plate's BlockId is therefore the farm's number within the
    // area, not a block of soil.
    const int32_t number = (blockId - 1) / 2 + 1;
    for (const FarmPlate& plate : GetFarmPlates(area)) {
        if (plate.BlockId() == number) {
            return plate;
        }
    }
    return std::nullopt;
}

} // namespace kingdom
