// ZoneDoorPlate: the houses behind a plate or around a hall, their leaders and residents.
#include "field/zones/ZoneDoorPlate.h"

#include <algorithm>

#include "field/AbstractController.h"
#include "field/zones/ZoneExit.h"
#include "people/family/HouseLeader.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "society/KingData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/areas/LinkAreaData.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

namespace {

// Distance between the tag value of a plate and that of its exit: a plate tag of value 30 would
// belong to exit tag 9. The two runs of tags must keep the same order and spacing.
constexpr int32_t PlateToExit = 21;

int32_t birthValue(const HumanData& man)
{
    // A missing birthday counts as 0, which sorts that person ahead of those with a positive date.
    const std::shared_ptr<GameDate> birth = man.BirthDay();
    return birth ? birth->Value() : 0;
}

void sortByBirth(ZoneDoorPlate::HumanList& list)
{
    // The sort is stable, so people with equal birth values keep the order in which they were
    // collected.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return birthValue(*a) < birthValue(*b); });
}

// Every living citizen of the registry who is no arena opponent, lives in the house and passes the test.
template <class Test>
ZoneDoorPlate::HumanList residents(AreaName home, Test test)
{
    ZoneDoorPlate::HumanList list;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return list;
    }
    for (const auto& [id, man] : companys->dictHumansData) {
        if (man && man->IsLiving() && !man->IsEnemyPvP() && man->HomeArea() == home && test(*man)) {
            list.push_back(man);
        }
    }
    return list;
}

} // namespace

const std::optional<std::vector<AreaName>>& ZoneDoorPlate::TargetHouses()
{
    if (resolved) {
        return targetHouses;
    }
    // Set before the lookup, so a failure is remembered as well: without an exit or a controller
    // the result stays empty and later calls do not search again.
    resolved = true;
    const auto exitTag = static_cast<WorldData::Tag>(static_cast<int32_t>(Tag()) - PlateToExit);
    if (!WorldData::IsExitTag(exitTag)) {
        return targetHouses;
    }
    AbstractController* controller = AbstractController::GetInstance();
    engine::GameObject* exitObject = controller ? controller->GetFieldObject(exitTag) : nullptr;
    ZoneExit* exit = exitObject ? exitObject->GetComponent<ZoneExit>() : nullptr;
    if (!exit) {
        return targetHouses;
    }
    const AreaName link = exit->LinkAreaName();
    // An exit that leads straight into a home gives that home. Otherwise the first home adjoining
    // the linked area is taken, so a plate has at most one house.
    if (AreaData::IsHomeArea(link)) {
        targetHouses.emplace(1, link);
        return targetHouses;
    }
    if (const std::vector<AreaName>* adjoin = LinkAreaData::GetAdjoin(link)) {
        const auto home = std::find_if(adjoin->begin(), adjoin->end(), [](AreaName a) { return AreaData::IsHomeArea(a); });
        if (home != adjoin->end()) {
            targetHouses.emplace(1, *home);
        }
    }
    return targetHouses;
}

const std::optional<std::vector<AreaName>>& ZoneRoomList::TargetHouses()
{
    if (resolved) {
        return targetHouses;
    }
    resolved = true;
    const AreaName hall = WorldData::LoadCurrentAreaName();
    if (!AreaData::IsEntranceArea(hall)) {
        return targetHouses;
    }
    std::vector<AreaName> homes;
    if (const std::vector<AreaName>* adjoin = LinkAreaData::GetAdjoin(hall)) {
        std::copy_if(adjoin->begin(), adjoin->end(), std::back_inserter(homes), [](AreaName a) { return AreaData::IsHomeArea(a); });
    }
    // Stored even when no home adjoins. An empty list means a hall without homes, while no value
    // means the current area is not an entrance.
    targetHouses = std::move(homes);
    return targetHouses;
}

const ZoneDoorPlate::HumanList& ZoneDoorPlate::Leaders()
{
    if (!leaders) {
        Reload();
    }
    // Reload leaves leaders unset when there are no target houses; an empty list is stored then,
    // so the reference returned is valid. Afterwards the stored list is reused until Reload is
    // called.
    if (!leaders) {
        leaders.emplace();
    }
    return *leaders;
}

void ZoneDoorPlate::Reload()
{
    const std::optional<std::vector<AreaName>>& houses = TargetHouses();
    if (!houses) {
        return;
    }
    // Gets one entry per house in the order of TargetHouses(), null where nobody leads. Leaving
    // the nulls out would shift the indices that GetLeader and GetTargetHouse share.
    HumanList list;
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    for (const AreaName house : *houses) {
        if (house == AreaData::KingHomes()) {
            list.push_back(save && save->KingData() ? save->KingData()->Data() : nullptr);
        } else if (AreaData::GetAreaType(house) == AreaData::AreaType::Striker) {
            list.push_back(scanStrikers(house));
        } else {
            list.push_back(scanPeople(house));
        }
    }
    leaders = std::move(list);
}

AreaName ZoneDoorPlate::GetTargetHouse(int32_t index)
{
    const std::optional<std::vector<AreaName>>& houses = TargetHouses();
    if (!houses || index < 0 || static_cast<size_t>(index) >= houses->size()) {
        return AreaName::unknown;
    }
    return (*houses)[static_cast<size_t>(index)];
}

std::shared_ptr<HumanData> ZoneDoorPlate::GetLeader(int32_t index)
{
    if (index < 0) {
        return nullptr;
    }
    const HumanList& list = Leaders();
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

ZoneDoorPlate::HumanList ZoneDoorPlate::GetHouseMember(int32_t index)
{
    const AreaName house = GetTargetHouse(index);
    if (house == AreaName::unknown) {
        return {};
    }
    // Leaves out the unborn and a child on the very day of birth, whose age is 0 and whose
    // birthday is today.
    HumanList list = residents(house, [](const HumanData& man) {
        return !man.IsFetus() && !(man.Age() == 0 && man.IsBirthday());
    });
    // The dead are brought in just when the filter leaves nobody, so a house with listed residents
    // does not show them.
    if (list.empty()) {
        hoseiDeadMan(list, house);
    }
    if (list.size() > 1) {
        sortByBirth(list);
        // If the earliest born is dead, that person moves to the end: A, B, C becomes B, C, A.
        // Otherwise the leader changes places with the first: with C leading, A, B, C becomes C,
        // B, A. The leader may be absent from the list, since scanPeople does not apply the filter
        // used above.
        if (!list.front()->IsLiving()) {
            std::rotate(list.begin(), list.begin() + 1, list.end());
        } else if (const std::shared_ptr<HumanData> leader = GetLeader(index)) {
            const auto at = std::find(list.begin(), list.end(), leader);
            if (at != list.end()) {
                std::iter_swap(list.begin(), at);
            }
        }
    }
    return list;
}

AreaName ZoneDoorPlate::GetRandomTargetHouses()
{
    const std::optional<std::vector<AreaName>>& houses = TargetHouses();
    if (!houses || houses->empty()) {
        return AreaName::unknown;
    }
    // The upper bound is exclusive, so two houses give index 0 or 1.
    return (*houses)[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(houses->size())))];
}

bool ZoneDoorPlate::IsContainTargetHouses(AreaName area)
{
    const std::optional<std::vector<AreaName>>& houses = TargetHouses();
    return houses && std::find(houses->begin(), houses->end(), area) != houses->end();
}

std::shared_ptr<HumanData> ZoneDoorPlate::scanStrikers(AreaName home)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys || !companys->Strikers) {
        return nullptr;
    }
    // The first living match in the strikers' own order leads; birth dates play no part here,
    // unlike in scanPeople.
    for (const std::shared_ptr<HumanData>& man : companys->Strikers->ListStrikers()) {
        if (man && man->IsLiving() && man->HomeArea() == home) {
            return man;
        }
    }
    return nullptr;
}

ZoneDoorPlate::HumanList& ZoneDoorPlate::hoseiDeadMan(HumanList& list, AreaName home)
{
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    if (!save) {
        return list;
    }
    // Both records may name the same person or someone already listed, so the search in the list
    // prevents a double entry.
    for (const std::optional<ManID>& dead : {save->TodayDead(), save->TomorrowDead()}) {
        std::shared_ptr<HumanData> man = dead ? WorldData::FindHuman(dead->Who()) : nullptr;
        if (man && man->HomeArea() == home && std::find(list.begin(), list.end(), man) == list.end()) {
            list.push_back(std::move(man));
        }
    }
    return list;
}

std::shared_ptr<HumanData> ZoneDoorPlate::scanPeople(AreaName home)
{
    // Without this test, citizens whose home area is itself unknown would match and one of them
    // would be returned as leader.
    if (home == AreaName::unknown) {
        return nullptr;
    }
    HumanList list = residents(home, [](const HumanData&) { return true; });
    if (list.empty()) {
        hoseiDeadMan(list, home);
    }
    if (list.empty()) {
        return nullptr;
    }
    // Group 0 holds those who pass testLeader, group 1 those who pass testSubLeader, group 2 the
    // rest. The first group with anyone in it decides, and birth counts only within it: a leader
    // born at 500 goes before another resident born at 100, but of two leaders born at 300 and 200
    // the one at 200 is chosen.
    HumanList groups[3];
    for (const std::shared_ptr<HumanData>& man : list) {
        groups[HouseLeader::testLeader(*man) ? 0 : HouseLeader::testSubLeader(*man) ? 1 : 2].push_back(man);
    }
    for (HumanList& group : groups) {
        if (group.empty()) {
            continue;
        }
        if (group.size() > 1) {
            sortByBirth(group);
            // Of a group of the dead only, the earliest born still leads.
            const auto living = std::find_if(group.begin(), group.end(), [](const auto& m) { return m->IsLiving(); });
            return living != group.end() ? *living : group.front();
        }
        return group.front();
    }
    return nullptr;
}

} // namespace kingdom
