// WorldData: the being map, citizens and their caches, profiles, households and the area traffic counts.
#include "world/registry/WorldData.h"

#include <algorithm>
#include <unordered_map>

#include "core/util/EngineUtility.h"
#include "people/being/AnimalData.h"
#include "people/kinds/BeastData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/MonsterData.h"
#include "people/profile/ProfileData.h"
#include "people/kinds/StewardData.h"
#include "society/CompanyData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

// Keeps the registries of beings, citizens, profiles and households, and the traffic count of each
// area. AddAnimal and RemoveAnimal change the being map and must keep the data derived from it in
// step: the weak caches behind FindHuman, FindLifeHuman and PlayerData, the pool of citizens
// PeekActiveHuman draws from, and the mofu count RecoverMofu tops up. Lookups try a cache or index
// first, check that it still fits the request, and only then search. The traffic counters stand
// apart and change only through their own calls.
std::shared_ptr<AnimalData> WorldData::FindAnimal(uint32_t animalId)
{
    if (animalId == 0) {
        return nullptr;
    }
    auto it = dictAnimals.find(animalId);
    return it == dictAnimals.end() ? nullptr : it->second;
}

void WorldData::AddAnimal(const std::shared_ptr<AnimalData>& mob)
{
    if (!mob || mob->AnimalId() == 0) {
        return;
    }
    if (mob->IsHuman()) {
        CleanInchikiList();
    }
    auto it = dictAnimals.find(mob->AnimalId());
    if (it != dictAnimals.end()) {
        // The displaced object may still be cached under this id, and lookups would go on
        // returning it. Adding the same object again leaves the caches alone.
        if (it->second != mob) {
            forgetCaches(it->second.get());
        }
        // Assigning through the iterator keeps the entry's place in the map order; erasing and
        // adding again would move it to the end.
        it.value() = mob;
    } else {
        dictAnimals.emplace(mob->AnimalId(), mob);
    }
}

// Takes a being out of the area lists, the map, the active queue, the caches and, for a citizen,
// the company registry and the friend lists. The caller's shared pointer keeps the object alive
// through all these steps.
void WorldData::RemoveAnimal(const std::shared_ptr<AnimalData>& mob)
{
    if (!mob) {
        return;
    }
    const uint32_t id = mob->AnimalId();
    DeleteCurrentAreaAnimals(mob.get());
    const HumanData* man = mob->GetHuman();
    if (man) {
        CleanInchikiList();
        cleanFriends(man);
    }
    // A traveller keeps its place in the being map: it can come back.
    if (!(man && man->IsTraveler())) {
        auto it = dictAnimals.find(id);
        // The entry is erased only if it holds this very object, so a replacement already stored
        // under the same id survives.
        if (it != dictAnimals.end() && it->second == mob) {
            dictAnimals.erase(it);
        }
    }
    // Matches by id whether or not the being is shown, unlike RemoveActiveList.
    listActiveAnimals.erase(std::remove_if(listActiveAnimals.begin(), listActiveAnimals.end(),
                                           [id](const std::shared_ptr<AnimalData>& a) { return a && a->AnimalId() == id; }),
                            listActiveAnimals.end());
    // The caches are weak, but they stay valid while anyone else holds the being, so they have to
    // be cleared by hand.
    forgetCaches(mob.get());
    // This applies to travellers too: they keep their map entry but leave the company registry.
    if (man && companys) {
        auto it = companys->dictHumansData.find(id);
        if (it != companys->dictHumansData.end() && it->second == mob) {
            companys->dictHumansData.erase(it);
        }
        // Every remaining citizen forgets it as a friend.
        for (const auto& [otherId, other] : companys->dictHumansData) {
            if (other) {
                other->RemoveFriend(mob.get());
            }
        }
        return;
    }
    if (MonsterData* monster = mob->GetMonster()) {
        monster->EndOfUseMonster();
    }
}

// Compares addresses, not ids, so a newer object with the same id stays cached.
void WorldData::forgetCaches(const AnimalData* mob)
{
    if (!mob) {
        return;
    }
    if (cacheHuman.lock().get() == mob) {
        cacheHuman.reset();
    }
    if (cachePlayer.lock().get() == mob) {
        cachePlayer.reset();
    }
}

// Searches the cache, then the company registry, then the being map, which also finds a citizen
// that was only added there. The single cache slot is shared with FindLifeHuman.
std::shared_ptr<HumanData> WorldData::FindHuman(uint32_t id)
{
    if (id == 0) {
        return nullptr;
    }
    if (std::shared_ptr<HumanData> cached = cacheHuman.lock(); cached && cached->ManId() == id) {
        return cached;
    }
    std::shared_ptr<HumanData> found = companys ? companys->FindHuman(id) : nullptr;
    if (!found) {
        const std::shared_ptr<AnimalData> mob = FindAnimal(id);
        if (mob && mob->IsHuman()) {
            found = std::dynamic_pointer_cast<HumanData>(mob);
        }
    }
    // A miss stores null here, so it is not remembered: the next call for that id searches again.
    cacheHuman = found;
    return found;
}

// Unlike FindHuman, a cache miss is resolved through the profile, so a citizen without one is not
// found.
std::shared_ptr<HumanData> WorldData::FindLifeHuman(uint32_t animalId)
{
    if (animalId == 0) {
        return nullptr;
    }
    std::shared_ptr<HumanData> cached = cacheHuman.lock();
    if (!cached || cached->ManId() != animalId) {
        const std::shared_ptr<ProfileData> prof = FindProfile(animalId);
        if (!prof || !prof->IsLiving()) {
            return nullptr;
        }
        cached = prof->LifeData();
        cacheHuman = cached;
        if (!cached) {
            return nullptr;
        }
    }
    // Checked on the cached path as well, because FindHuman may have cached a dead or hidden
    // citizen and the state can change after caching.
    return cached->IsLiving() && !cached->IsHide() ? cached : nullptr;
}

// Compares the cached player's id with the current one on each call, so a change of player takes
// effect at once. The raw pointer gives no ownership; do not keep it past a removal of the player.
HumanData* WorldData::PlayerData()
{
    const uint32_t playerId = HumanData::PlayerId();
    if (playerId == 0) {
        return nullptr;
    }
    std::shared_ptr<HumanData> player = cachePlayer.lock();
    if (!player || player->ManId() != playerId) {
        player = FindHuman(playerId);
        cachePlayer = player;
    }
    return player.get();
}

// True for a married, not yet adult or past-prime player; an unmarried adult in their prime gives
// false.
bool WorldData::IsBoostLoveNPC()
{
    const HumanData* player = PlayerData();
    if (!player) {
        return false;
    }
    const std::shared_ptr<ProfileData>& profile = player->Profile();
    return player->IsMarriaged() || !player->IsAdult() || (profile && profile->IsOverPrime());
}

std::shared_ptr<ProfileData> WorldData::FindProfile(uint32_t manId)
{
    auto it = dicProfiles.find(manId);
    return it == dicProfiles.end() ? nullptr : it->second;
}

namespace {

// Where each household id stands in the household list (its first entry), so that FindFamily does
// not scan the list. ListFamilys() hands the list out for changes, so an entry is checked at each
// use, and a miss rebuilds the index when the list is no longer the one it was built from (another
// length or another last entry: households are added at the end).
struct FamilyIndex {
    std::unordered_map<uint32_t, size_t> at;
    size_t size = 0;
    // Used only for comparing addresses and never dereferenced, so it may outlive the household.
    const FamilyData* last = nullptr;

    bool Matches(const WorldData::FamilyList& list) const
    {
        return size == list.size() && last == (list.empty() ? nullptr : list.back().get());
    }
    void Build(const WorldData::FamilyList& list)
    {
        at.clear();
        at.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]) {
                at.emplace(list[i]->FamilyId(), i); // the first entry of an id answers
            }
        }
        size = list.size();
        last = list.empty() ? nullptr : list.back().get();
    }
    std::shared_ptr<FamilyData> Find(const WorldData::FamilyList& list, uint32_t famId) const
    {
        const auto it = at.find(famId);
        // The list may have shrunk since the index was built, so the position is checked before it
        // is used.
        if (it == at.end() || it->second >= list.size()) {
            return nullptr;
        }
        const std::shared_ptr<FamilyData>& family = list[it->second];
        // Entries may have been moved or replaced in place; a different id at this position counts
        // as a miss.
        return family && family->FamilyId() == famId ? family : nullptr;
    }
};
FamilyIndex familyIndex;

} // namespace

// A verified hit returns at once. Otherwise the index is rebuilt at most once and asked again,
// unless the miss can be trusted.
std::shared_ptr<FamilyData> WorldData::FindFamily(uint32_t famId)
{
    if (std::shared_ptr<FamilyData> found = familyIndex.Find(listFamilys, famId)) {
        return found;
    }
    // An id that is missing from an index still fitting the list means no such household, so
    // repeated misses cost no rebuild. An id that is indexed but failed the check shows an
    // in-place change that length and last entry can't reveal, so that case goes on to the
    // rebuild.
    if (familyIndex.Matches(listFamilys) && !familyIndex.at.contains(famId)) {
        return nullptr;
    }
    familyIndex.Build(listFamilys);
    return familyIndex.Find(listFamilys, famId);
}

// Two full passes, so that a household where the person is a parent wins over one where they are a
// child, wherever each stands in the list.
std::shared_ptr<FamilyData> WorldData::ScanFamilyByHumanID(uint32_t manId)
{
    for (const std::shared_ptr<FamilyData>& family : listFamilys) {
        if (family && family->IsParentZone(manId)) {
            return family;
        }
    }
    for (const std::shared_ptr<FamilyData>& family : listFamilys) {
        if (family && family->IsChildZone(manId)) {
            return family;
        }
    }
    return nullptr;
}

// Goes through the whole company registry without looking at state, so the names of the dead,
// unborn or hidden count as used. The comparison is exact, including case.
bool WorldData::IsAlreadyUsedFirstName(std::string_view name)
{
    if (!companys) {
        return false;
    }
    return std::any_of(companys->dictHumansData.begin(), companys->dictHumansData.end(), [&](const auto& entry) {
        const std::optional<std::string> given = entry.second ? entry.second->Name() : std::nullopt;
        return given && *given == name;
    });
}

bool WorldData::IsAlreadyUsedFamilyName(std::string_view name)
{
    if (!companys) {
        return false;
    }
    return std::any_of(companys->dictHumansData.begin(), companys->dictHumansData.end(),
                       [&](const auto& entry) { return entry.second && entry.second->FamilyName() == name; });
}

void WorldData::CleanInchikiList()
{
    listInchikiNPC.reset();
    ResetCountMofu();
}

// Picks a random living adult from a pool that is built on first use and kept until
// CleanInchikiList drops it. Entries are not checked again when drawn, so a citizen who has died
// since the pool was built can still come up.
std::shared_ptr<HumanData> WorldData::PeekActiveHuman()
{
    // An empty pool is built again on each call. Before the start date none is built, while
    // missing save data or a missing date does not hold it back.
    if ((!listInchikiNPC || listInchikiNPC->empty()) && !(saveData && saveData->Today() && saveData->Today()->IsBeforeStart())) {
        listInchikiNPC.emplace();
        if (companys) {
            for (const auto& [id, man] : companys->dictHumansData) {
                if (man && man->IsLiving() && man->IsAdult() && !man->IsTraveler() && !man->IsEnemyPvP()) {
                    listInchikiNPC->push_back(man);
                }
            }
        }
    }
    if (!listInchikiNPC || listInchikiNPC->empty()) {
        return nullptr;
    }
    const int32_t count = static_cast<int32_t>(listInchikiNPC->size());
    // The clamp keeps the index valid even if the draw reaches its upper bound: with 3 citizens, a
    // 3 becomes 2.
    const int32_t index = std::clamp(EngineUtility::RangeRandom(0, count), 0, count - 1);
    return (*listInchikiNPC)[static_cast<size_t>(index)];
}

int32_t WorldData::CountMofu()
{
    // A negative value means not counted yet; zero is a real count.
    if (countMofu < 0) {
        countMofu = static_cast<int32_t>(std::count_if(dictAnimals.begin(), dictAnimals.end(), [](const auto& entry) {
            return entry.second && entry.second->IsMofu();
        }));
    }
    return countMofu;
}

// Tops the mofu up to two for each mofu area. With 3 areas the target is 6, so if 4 exist, two are
// made. New ones are spread at random over the areas where the player is not, so an even two per
// area is not assured.
void WorldData::RecoverMofu(bool /*initialFlag*/)
{
    const HumanData* player = PlayerData();
    if (!player || !player->IsLiving() || !saveData) {
        return;
    }
    const AreaData::AreaList& mofuAreas = AreaData::MofuAreas();
    const int32_t target = static_cast<int32_t>(mofuAreas.size()) * 2;
    if (CountMofu() >= target) {
        return;
    }
    AreaData::AreaList candidates = mofuAreas;
    std::erase(candidates, player->NowArea());
    // With the player in the only mofu area there is nowhere to put a new one.
    if (candidates.empty()) {
        return;
    }
    // The shortfall is worked out once, before the loop, so raising countMofu inside does not
    // shorten it.
    for (int32_t missing = target - CountMofu(); missing > 0; --missing) {
        const AreaName home =
            candidates[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size())))];
        std::shared_ptr<MofuData> mofu = AnimalData::Create<MofuData>(saveData->Today().get(), home);
        if (!mofu) {
            return;
        }
        mofu->SetNowArea(home);
        AddAnimal(mofu);
        // AddAnimal drops the count only when a human is added, so each new mofu has to be counted
        // here.
        ++countMofu;
    }
}

std::shared_ptr<BeastData> WorldData::CreateBeast()
{
    std::shared_ptr<BeastData> beast =
        AnimalData::Create<BeastData>(saveData ? saveData->Today().get() : nullptr, AreaData::BegBeastArea());
    // AddAnimal ignores null, so a failed creation simply returns null.
    AddAnimal(beast);
    return beast;
}

std::shared_ptr<StewardData> WorldData::FindSteward(StewardGroup group)
{
    for (const auto& [id, mob] : dictAnimals) {
        StewardData* steward = mob ? mob->GetSteward() : nullptr;
        if (steward && steward->Company() == group) {
            // Shares ownership with the map's pointer while pointing at the steward. A new
            // shared_ptr made from the raw pointer alone would delete the being a second time.
            return std::shared_ptr<StewardData>(mob, steward);
        }
    }
    return nullptr;
}

void WorldData::PushLocalMatchOld(uint32_t who, int32_t point)
{
    if (!localMatchOld) {
        localMatchOld.emplace();
    }
    localMatchOld->insert_or_assign(who, point);
}

// Returns 0 for somebody without a record, which can't be told apart from a stored 0.
int32_t WorldData::PeekLocalMatchOld(uint32_t who)
{
    if (!localMatchOld) {
        return 0;
    }
    const auto it = localMatchOld->find(who);
    return it == localMatchOld->end() ? 0 : it->second;
}

// Adds the beings counted in the area and, if asked, those that have reserved it: 1 present and 2
// reserved give 1 or 3.
int32_t WorldData::GetAreaTraffic(AreaName area, bool enablePurpose)
{
    if (AreaNameExt::IsUnknown(area)) {
        return 0;
    }
    int32_t count = 0;
    if (auto it = listCountAnimals.find(area); it != listCountAnimals.end()) {
        count += it->second;
    }
    if (enablePurpose) {
        if (auto it = listCountReserve.find(area); it != listCountReserve.end()) {
            count += it->second;
        }
    }
    return count;
}

void WorldData::AppendAreaTraffic(AreaName area)
{
    if (!AreaNameExt::IsUnknown(area)) {
        listCountAnimals[area] += 1;
    }
}

// Lowers a count by one and erases the entry when it would reach zero: 2 becomes 1, then 1 is
// erased. Stored counts therefore stay at 1 or more, and one removal too many returns false
// instead of going negative.
bool WorldData::removeCount(tsl::ordered_map<AreaName, int32_t>& counts, AreaName area)
{
    auto it = counts.find(area);
    if (AreaNameExt::IsUnknown(area) || it == counts.end()) {
        return false;
    }
    if (it->second - 1 < 1) {
        counts.erase(it);
    } else {
        it.value() -= 1;
    }
    return true;
}

void WorldData::RemoveAreaTraffic(AreaName area)
{
    removeCount(listCountAnimals, area);
}

void WorldData::ReserveAreaTraffic(AreaName area)
{
    if (!AreaNameExt::IsUnknown(area)) {
        listCountReserve[area] += 1;
    }
}

void WorldData::RemoveReservedTraffic(AreaName area)
{
    removeCount(listCountReserve, area);
}

// Either side may be unknown: a being coming from nowhere is only added, and one leaving for
// nowhere is only taken off.
void WorldData::UpdateAreaTraffic(AreaName oldArea, AreaName nextArea)
{
    RemoveAreaTraffic(oldArea);
    AppendAreaTraffic(nextArea);
}

} // namespace kingdom
