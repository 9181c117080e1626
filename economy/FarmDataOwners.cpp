// FarmData: how farms change hands when a couple marries and how the farms of vanished households are freed.
#include <algorithm>

#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Living citizens of the registry (arena opponents aside) whose current household is familyId.
int32_t countFamily(uint32_t familyId)
{
    // A missing registry counts as zero members, which testFreeFamily reads as a vanished
    // household.
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return 0;
    }
    return static_cast<int32_t>(std::count_if(
        companys->dictHumansData.begin(), companys->dictHumansData.end(), [familyId](const auto& entry) {
            const std::shared_ptr<HumanData>& man = entry.second;
            return man && !man->IsEnemyPvP() && man->IsLiving() && man->FamilyId() == familyId;
        }));
}

} // namespace

bool FarmData::testFreeFamily(uint32_t oldFam) { return countFamily(oldFam) == 0; }

// Returns the first match in list order. The pointer is borrowed from allFarms, which keeps
// ownership.
FarmData::FarmInfo* FarmData::ownedFarm(uint32_t familyId) const
{
    // A farm owned only through its flower area belongs to a living citizen's household, which
    // never is one handed over here: the stored owner decides.
    if (familyId == 0) {
        // Id 0 is the stored owner of an unowned farm, so searching for it would return some farm
        // nobody holds.
        return nullptr;
    }
    for (const std::shared_ptr<FarmInfo>& farm : allFarms) {
        if (farm && farm->StoredOwner() == familyId) {
            return farm.get();
        }
    }
    return nullptr;
}

// Empties only the kinds in normalGroups and leaves the owner alone, so callers set that
// themselves.
void FarmData::cleanupNormalFarm(FarmInfo& farm)
{
    for (GardenType type : normalGroups) {
        if (const GardenList* list = farm.List(type)) {
            for (const std::shared_ptr<GardenData>& plot : *list) {
                plot->Reset();
            }
        }
    }
}

bool FarmData::copySoil(GardenData& soil, const GardenList& to)
{
    const auto empty = std::find_if(to.begin(), to.end(),
                                    [](const std::shared_ptr<GardenData>& plot) { return plot->StageId() == 0; });
    if (empty == to.end()) {
        return false;
    }
    (*empty)->MoveGarden(soil);
    return true;
}

// Stops at the first planted plot that finds no room; that plot and the later ones stay on the
// source farm.
void FarmData::copyFarmOne(const FarmInfo& from, FarmInfo& to, GardenType type)
{
    const GardenList* source = from.List(type);
    const GardenList* target = to.List(type);
    if (!source) {
        return;
    }
    for (const std::shared_ptr<GardenData>& plot : *source) {
        if (plot->StageId() == 0) {
            continue;
        }
        if (!target || !copySoil(*plot, *target)) {
            return;
        }
    }
}

void FarmData::copyOwn(FarmInfo* from, FarmInfo& to)
{
    if (!from) {
        return;
    }
    // With the owner cleared, FarmCleaner later skips this farm, so any crop that found no room
    // remains on it.
    from->SetOwner(0);
    for (GardenType type : normalGroups) {
        copyFarmOne(*from, to, type);
    }
}

// Expects both spouses to carry their new household id already, since it is compared with the
// household they came from.
void FarmData::MarriagedOwn(const HumanData* man1, const HumanData* man2)
{
    if (!man1 || !man2) {
        return;
    }
    // The player goes first, so his household's crops get the first pick of plots.
    if (man2->IsPlayer()) {
        std::swap(man1, man2);
    }
    // The farm is picked before old ones are released, so a spouse's former farm cannot be chosen.
    // If none is free, nothing changes and the cleaner does not run.
    const auto free = std::find_if(allFarms.begin(), allFarms.end(),
                                   [](const std::shared_ptr<FarmInfo>& farm) { return farm && farm->IsFree(); });
    if (free == allFarms.end()) {
        return;
    }
    FarmInfo& couple = **free;
    cleanupNormalFarm(couple);
    changed = true;
    for (const HumanData* man : {man1, man2}) {
        const uint32_t former = man->ParentsHomeId();
        const uint32_t current = man->FamilyId();
        if (former != 0 && former != current) {
            if (testFreeFamily(former)) {
                copyOwn(ownedFarm(former), couple);
            }
        } else if (countFamily(current) <= 1) {
            // A spouse with no separate former household brings the current one's farm, unless
            // others live there too.
            copyOwn(ownedFarm(current), couple);
        }
    }
    // Set only after the copying: otherwise ownedFarm could return the couple's own new farm as a
    // source, and copyOwn would clear its owner.
    couple.SetOwner(man1->FamilyId());
    GardenData::ChangeOwner();
    FarmCleaner();
}

void FarmData::FarmCleaner()
{
    for (const std::shared_ptr<FarmInfo>& farm : allFarms) {
        if (!farm || farm->StoredOwner() == 0 || !testFreeFamily(farm->StoredOwner())) {
            continue;
        }
        farm->SetOwner(0);
        // The freed owner must reach the farm file.
        GardenData::ChangeOwner();
        cleanupNormalFarm(*farm);
    }
}

} // namespace kingdom
