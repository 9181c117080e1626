// PartyManager: the return of the creatures that wait to be brought out of a dungeon.
#include "battle/PartyManager.h"

#include <algorithm>

#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/areas/LinkAreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

void PartyManager::RecoverArea()
{
    std::vector<uint32_t> returned;
    std::shared_ptr<AnimalData> player;
    // Moving a creature may change the list (its party ends), so the pass walks a copy.
    const std::vector<uint32_t> waiting = waitReturns;
    for (uint32_t who : waiting) {
        const std::shared_ptr<AnimalData> mob = WorldData::FindAnimal(who);
        if (!mob) {
            continue;
        }
        const HumanData* man = mob->GetHuman();
        if (mob->IsPlayer() && !(man && man->IsDeadViewPC())) {
            // The player's own run brings him out; he only leaves the list once it has.
            if (!mob->IsDungeon()) {
                player = mob;
            }
            continue;
        }
        const AreaName now = mob->NowArea();
        const AreaName target = now == AreaData::YomiArea() ? now : LinkAreaData::GetExitArea(now);
        if (!AreaNameExt::IsEnable(target)) {
            continue;
        }
        if (!mob->IsEvent() || AreaData::IsDungeon(now)) {
            mob->SetNowArea(target);
        }
        returned.push_back(who);
    }
    if (player) {
        DeadEnd(player->AnimalId());
        returned.push_back(player->AnimalId());
    }
    for (uint32_t who : returned) {
        if (std::erase(waitReturns, who) > 0) {
            changeFlag = true;
        }
        if (const std::shared_ptr<AnimalData> mob = WorldData::FindAnimal(who)) {
            mob->SetDungeonFlag(false);
        }
    }
    CleanPartys();
}

} // namespace kingdom
