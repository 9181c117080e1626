// WorldData: the list of free ordinary houses, kept cheapest first, and who lives in a home.
#include "world/registry/WorldData.h"

#include <algorithm>
#include <utility>

#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom {

// Keeps areaFreeHouseNormal, the optional list of free homes, sorted by price, and hands out homes
// from its cheapest end. freeHouse builds or rebuilds the list when needed and draws among the
// homes that share the lowest price; FreeHouse also takes the drawn home out through UseHouse.
// PushFreeHouse puts a home back once testHumanByHome finds nobody in it. Changes to the list made
// here raise changeFreeHouse.
void WorldData::sortFreeHouse(std::vector<AreaName>& list)
{
    // Each price is looked up once, not at every comparison.
    std::vector<std::pair<int32_t, AreaName>> priced;
    priced.reserve(list.size());
    for (AreaName area : list) {
        priced.emplace_back(AreaData::HomePrice(area, nullptr), area);
    }
    std::stable_sort(priced.begin(), priced.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < priced.size(); ++i) {
        list[i] = priced[i].second;
    }
}

// Needs a sorted list, since it counts only the leading run of equal prices: 100, 100, 150, 300
// gives 2.
int32_t WorldData::scanPriceCount(const std::vector<AreaName>& listHomes)
{
    if (listHomes.empty()) {
        return 1;
    }
    const int32_t first = AreaData::HomePrice(listHomes.front(), nullptr);
    const auto end = std::find_if(listHomes.begin() + 1, listHomes.end(),
                                  [first](AreaName home) { return AreaData::HomePrice(home, nullptr) != first; });
    return static_cast<int32_t>(end - listHomes.begin());
}

AreaName WorldData::freeHouse()
{
    // No list and an empty list differ: the first build takes every enabled home, lived in or not,
    // while an emptied list is rebuilt by remakeAreaFreeHouseNormal.
    if (!areaFreeHouseNormal) {
        std::vector<AreaName> list;
        for (AreaName area : AreaData::HomeAreas()) {
            if (AreaNameExt::IsEnable(area)) {
                list.push_back(area);
            }
        }
        sortFreeHouse(list);
        areaFreeHouseNormal = std::move(list);
        changeFreeHouse = true;
    }
    if (areaFreeHouseNormal->empty()) {
        // One rebuild from the homes nobody lives in.
        if (!remakeAreaFreeHouseNormal()) {
            return AreaName::unknown;
        }
        changeFreeHouse = true;
    }
    const std::vector<AreaName>& list = *areaFreeHouseNormal;
    const int32_t count = scanPriceCount(list);
    // The clamp keeps the index within the cheapest run even if the draw returns count itself.
    const int32_t index = std::clamp(EngineUtility::RangeRandom(0, count), 0, count - 1);
    return list[static_cast<size_t>(index)];
}

AreaName WorldData::FreeHouse()
{
    const AreaName house = freeHouse();
    UseHouse(house);
    return house;
}

void WorldData::UseHouse(AreaName house)
{
    // FreeHouse may pass on unknown when no home was found; that changes nothing.
    if (!AreaNameExt::IsEnable(house) || !areaFreeHouseNormal) {
        return;
    }
    std::erase(*areaFreeHouseNormal, house);
    changeFreeHouse = true;
}

bool WorldData::TestFreeHouse(AreaName house)
{
    return AreaNameExt::IsEnable(house) && TestNormalFreeHouse(house);
}

bool WorldData::TestNormalFreeHouse(AreaName area)
{
    return areaFreeHouseNormal &&
           std::find(areaFreeHouseNormal->begin(), areaFreeHouseNormal->end(), area) != areaFreeHouseNormal->end();
}

bool WorldData::PushFreeHouse(AreaName home, const HumanData* skip)
{
    // A resident who is moving out is passed as skip, or he would hold his own house.
    if (testHumanByHome(home, skip)) {
        return false;
    }
    const AreaData::AreaList homes = AreaData::HomeAreas();
    if (std::find(homes.begin(), homes.end(), home) == homes.end()) {
        return false;
    }
    if (!areaFreeHouseNormal || TestNormalFreeHouse(home)) {
        return false;
    }
    areaFreeHouseNormal->push_back(home);
    // The stable sort puts the returned home behind those of the same price already listed.
    sortFreeHouse(*areaFreeHouseNormal);
    changeFreeHouse = true;
    return true;
}

bool WorldData::testHumanByHome(AreaName home, const HumanData* skip)
{
    if (!companys) {
        return false;
    }
    const uint32_t skipId = skip ? skip->ManId() : 0;
    return std::any_of(companys->dictHumansData.begin(), companys->dictHumansData.end(), [&](const auto& entry) {
        const std::shared_ptr<HumanData>& man = entry.second;
        return man && man->IsLiving() && !man->IsEnemyPvP() && man->ManId() != skipId &&
               man->HomeArea() == home;
    });
}

} // namespace kingdom
