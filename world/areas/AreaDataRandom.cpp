// AreaData: the places wandering citizens and creatures may choose, the weighted draw among them, the public areas and the free imu homes.
#include "world/areas/AreaData.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "people/being/AnimalData.h"
#include "people/kinds/ImuData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Supplies the places and homes that wandering beings can choose from. One list is filtered for a
// single being through the licence test, and the weighted draw picks from whatever list it is
// given. Another list depends on area type alone and is cached, while the free imu homes are
// worked out afresh on each call.
std::optional<AreaData::AreaList> AreaData::FreeRandomAreas(const AnimalData* mob)
{
    if (!mob) {
        return std::nullopt;
    }
    AreaList list;
    const AreaTable* table = allAreaInfo();
    if (!table) {
        // A missing table gives an empty list, whereas a missing mob gives no list at all.
        return list;
    }
    const bool isCitizen = mob->IsHuman();
    for (const auto& [key, row] : *table) {
        const AreaName area = row.Area;
        // Farms are closed to citizens only; other creatures keep them.
        if (isCitizen && row.Type == AreaType::Farm) {
            continue;
        }
        if (row.Type == AreaType::Entrance || row.Type == AreaType::CowShed || row.Type == AreaType::Bazaar) {
            continue;
        }
        if (IsCanNotEnterNPCArea(area) || row.Keyword != HomeCategory::Unknown || IsHome2FArea(area)) {
            continue;
        }
        // Asks with the hold included, so a citizen awaited at an event is offered no dungeon.
        if (!TestDungeonLicense(mob, area, true, false)) {
            continue;
        }
        list.push_back(area);
    }
    return list;
}

AreaName AreaData::LotteryRandomArea(const AreaList* areas)
{
    if (!areas || areas->empty()) {
        return AreaName::unknown;
    }
    std::vector<int32_t> weights;
    weights.reserve(areas->size());
    for (AreaName area : *areas) {
        // Less traffic means a greater weight: traffic 0 gives 50 and 20 gives 30. At 70 the
        // difference is -20, which is raised to 1, so a crowded place can still be drawn.
        weights.push_back(EngineUtility::Range(1, 50, 50 - WorldData::GetAreaTraffic(area, true)));
    }
    const int32_t index = EngineUtility::Lottery(weights);
    // Guards the lookup against a draw that yields no usable index.
    if (index < 0 || static_cast<size_t>(index) >= areas->size()) {
        return AreaName::unknown;
    }
    return (*areas)[static_cast<size_t>(index)];
}

const AreaData::AreaList& AreaData::GetRandomAreaList()
{
    // A filled cache is returned as it is, so later changes to the table don't show until it is
    // emptied.
    if (!cacheRndTypes.empty()) {
        return cacheRndTypes;
    }
    if (const AreaTable* table = allAreaInfo()) {
        for (const auto& [key, row] : *table) {
            switch (row.Type) {
            case AreaType::Farm:
            case AreaType::AccessFarm:
            case AreaType::Pub:
            case AreaType::Market:
            case AreaType::PublicSpace:
            case AreaType::AtriumGarden:
            case AreaType::GreenHouse:
            case AreaType::Orchard:
            case AreaType::ImportShop:
            case AreaType::Thermae:
            case AreaType::Rendezvous:
            case AreaType::Alter:
            case AreaType::StrikerVillage:
            case AreaType::Bazaar:
                cacheRndTypes.push_back(row.Area);
                break;
            default:
                break;
            }
        }
    }
    return cacheRndTypes;
}

AreaData::AreaList AreaData::FreeImuHomes()
{
    AreaList homes(ImuHomes.begin(), ImuHomes.end());
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        const ImuData* imu = mob ? mob->GetImu() : nullptr;
        // A dead imu doesn't occupy its home.
        if (!imu || !imu->IsLiving()) {
            continue;
        }
        // The stray home: an owned imu's home follows its owner, but its own home stays taken.
        const AreaName home = imu->NoraHomeArea();
        // If two imus share a home, the second finds it already gone, so the search result must be
        // checked before erasing.
        if (auto it = std::find(homes.begin(), homes.end(), home); it != homes.end()) {
            homes.erase(it);
        }
    }
    return homes;
}

} // namespace kingdom
