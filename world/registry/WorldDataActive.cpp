// WorldData: the queue of active beings that the background stepping walks through.
#include "world/registry/WorldData.h"

#include "behaviour/ActionData.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

namespace {

// Holds a queue of beings that GetActiveAnimal hands out from the front, one per call, and refills
// from dictAnimals once it has run dry. sortListActiveAnimals orders each refill,
// CountActiveAnimals tells how many are waiting, and RemoveActiveList takes a being out before its
// turn. The filter below is applied at hand-out and not at refill, so a being that was hidden or
// drawn into an event while it waited is still passed over.
bool takesAStep(const AnimalData& mob) { return mob.IsLiving() && !mob.IsHide() && !mob.IsEvent(); }

} // namespace

// Sorts into four buckets and joins them, so beings of equal rank keep their earlier order. A
// being lands in the first bucket that fits: a preferred one in the player's area goes to
// priority, not here.
void WorldData::sortListActiveAnimals()
{
    AnimalList first;
    AnimalList priority;
    AnimalList here;
    AnimalList rest;
    const HumanData* pc = PlayerData();
    const AreaName current = pc ? pc->NowArea() : AreaName::unknown;
    for (const std::shared_ptr<AnimalData>& mob : listActiveAnimals) {
        if (!mob) {
            continue;
        }
        if (mob->IsPlayer()) {
            first.push_back(mob);
        } else if (ActionData::TestPreference(mob.get(), false)) {
            priority.push_back(mob);
        } else if (pc && mob->NowArea() == current) {
            here.push_back(mob);
        } else {
            rest.push_back(mob);
        }
    }
    listActiveAnimals = std::move(first);
    for (AnimalList* part : {&priority, &here, &rest}) {
        listActiveAnimals.insert(listActiveAnimals.end(), part->begin(), part->end());
    }
    isChangeActiveList = true;
}

std::shared_ptr<AnimalData> WorldData::GetActiveAnimal()
{
    if (PlayerData() == nullptr || dictAnimals.empty()) {
        return nullptr;
    }
    // The first round may only use up a leftover queue of beings that can't step; the second then
    // refills from the map. Stopping after two keeps a world where nobody qualifies from looping
    // forever.
    for (int32_t round = 0; round < 2; ++round) {
        if (listActiveAnimals.empty()) {
            for (const auto& [id, mob] : dictAnimals) {
                if (mob) {
                    listActiveAnimals.push_back(mob);
                }
            }
            sortListActiveAnimals();
        }
        while (!listActiveAnimals.empty()) {
            std::shared_ptr<AnimalData> mob = listActiveAnimals.front();
            listActiveAnimals.erase(listActiveAnimals.begin());
            isChangeActiveList = true;
            if (mob && takesAStep(*mob)) {
                return mob;
            }
        }
    }
    return nullptr;
}

int32_t WorldData::CountActiveAnimals()
{
    // An empty queue stands for a refill still to come.
    return listActiveAnimals.empty() ? AnimalsCount() : static_cast<int32_t>(listActiveAnimals.size());
}

void WorldData::RemoveActiveList(AnimalData* mob)
{
    if (mob == nullptr || listActiveAnimals.empty() || !mob->IsView()) {
        return;
    }
    const uint32_t id = mob->AnimalId();
    const auto end = std::remove_if(listActiveAnimals.begin(), listActiveAnimals.end(),
                                    [id](const std::shared_ptr<AnimalData>& a) { return a && a->AnimalId() == id; });
    if (end != listActiveAnimals.end()) {
        listActiveAnimals.erase(end, listActiveAnimals.end());
        isChangeActiveList = true;
    }
}

} // namespace kingdom
