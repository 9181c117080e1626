// HouseLeader: ranking the citizens of each house (leader, partner, others; the earlier born first) and the table of heads.
#include "people/family/HouseLeader.h"

#include <vector>

#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Picks one citizen to stand for each home area and keeps the choice in a shared table built only
// on demand. GetLeader calls Refresh when the table is missing, empty or holds an expired entry;
// Refresh scans the citizen registry, groups citizens by their household's home and lets
// RanksBefore decide who heads each group. The table holds weak pointers, so it keeps no citizen
// alive, and a changed slot or home shows only after the next rebuild.
FamilyData::FamilyIndex SlotInOwnHousehold(const HumanData& citizen)
{
    const std::shared_ptr<ProfileData>& prof = citizen.Profile();
    if (!prof) {
        return FamilyData::FamilyIndex::Limit;
    }
    const std::shared_ptr<FamilyData> family = prof->CurFamilyData();
    return family ? family->Find(prof->ProfileId()) : FamilyData::FamilyIndex::Limit;
}

// A citizen lives where its current household lives.
AreaName HomeOf(const HumanData& citizen)
{
    const std::shared_ptr<ProfileData>& prof = citizen.Profile();
    const std::shared_ptr<FamilyData> family = prof ? prof->CurFamilyData() : nullptr;
    return family ? family->HomeArea() : AreaName::unknown;
}

// 0 leader, 1 partner, 2 anyone else.
int32_t RankClass(const HumanData& citizen)
{
    if (HouseLeader::testLeader(citizen)) {
        return 0;
    }
    return HouseLeader::testSubLeader(citizen) ? 1 : 2;
}

int32_t BirthValue(const HumanData& citizen)
{
    const std::shared_ptr<GameDate> birth = citizen.BirthDay();
    // Without a birthday the value is 0, which sorts ahead of any positive birth value within the
    // same rank.
    return birth ? birth->Value() : 0;
}

// a ranks strictly before b.
bool RanksBefore(const HumanData& a, const HumanData& b)
{
    const int32_t ca = RankClass(a);
    const int32_t cb = RankClass(b);
    if (ca != cb) {
        return ca < cb;
    }
    return BirthValue(a) < BirthValue(b);
}

} // namespace

bool HouseLeader::testLeader(const HumanData& citizen)
{
    return citizen.ManId() != 0 && SlotInOwnHousehold(citizen) == FamilyData::FamilyIndex::Leader;
}

bool HouseLeader::testSubLeader(const HumanData& citizen)
{
    return citizen.ManId() != 0 && SlotInOwnHousehold(citizen) == FamilyData::FamilyIndex::Partner;
}

void HouseLeader::Cleanup()
{
    leaders.reset();
}

void HouseLeader::Refresh()
{
    // Set before the registry check so that GetLeader can search the table even when there is no
    // registry.
    leaders = std::make_unique<tsl::ordered_map<AreaName, std::weak_ptr<HumanData>>>();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return;
    }
    tsl::ordered_map<AreaName, std::vector<std::shared_ptr<HumanData>>> byArea;
    for (const auto& [id, man] : companys->dictHumansData) {
        if (!man || !man->IsLiving() || man->IsEnemyPvP()) {
            continue;
        }
        const AreaName home = HomeOf(*man);
        if (!AreaNameExt::IsEnable(home)) {
            continue;
        }
        std::vector<std::shared_ptr<HumanData>>& list = byArea[home];
        bool already = false;
        for (const std::shared_ptr<HumanData>& other : list) {
            already = already || other->ManId() == man->ManId();
        }
        if (already) {
            continue;
        }
        // Only the front matters, so the list is not sorted behind it. With a child (2), the
        // partner (1) and the leader (0) met in that order, each goes to the front in turn and the
        // leader ends there. The comparison is strict, so on equal rank and birth the one met
        // first stays.
        if (!list.empty() && RanksBefore(*man, *list.front())) {
            list.insert(list.begin(), man);
        } else {
            list.push_back(man);
        }
    }
    for (const auto& [area, list] : byArea) {
        (*leaders)[area] = list.front();
    }
}

std::shared_ptr<HumanData> HouseLeader::GetLeader(AreaName home)
{
    if (!AreaNameExt::IsEnable(home)) {
        return nullptr;
    }
    if (!leaders || leaders->empty()) {
        Refresh();
    }
    auto it = leaders->find(home);
    if (it == leaders->end()) {
        return nullptr;
    }
    std::shared_ptr<HumanData> leader = it->second.lock();
    if (!leader) {
        // The citizen left the world since the table was built: the table is stale.
        Refresh();
        // Refresh replaced the map, so the old iterator is invalid and the area must be looked up
        // again.
        it = leaders->find(home);
        leader = it == leaders->end() ? nullptr : it->second.lock();
    }
    return leader;
}

bool HouseLeader::IsLeader(const HumanData* citizen)
{
    if (!citizen) {
        return false;
    }
    // A citizen without a household has the home unknown, for which GetLeader gives null, so the
    // answer is false.
    const std::shared_ptr<HumanData> leader = GetLeader(HomeOf(*citizen));
    return leader && leader->ManId() == citizen->ManId();
}

} // namespace kingdom
