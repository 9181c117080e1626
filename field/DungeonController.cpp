// DungeonController: the dungeon stage's controller.
#include "field/DungeonController.h"

#include "battle/PartyManager.h"
#include "people/HumanData.h"
#include "world/WorldData.h"

namespace kingdom {

DungeonController* DungeonController::Instance() { return dynamic_cast<DungeonController*>(GetInstance()); }

kingdom::DungeonData* DungeonController::DungeonData() const
{
    const HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    if (!player || !parties) {
        return nullptr;
    }
    const std::shared_ptr<PartyManager::PartyData> party = parties->Find(player->ManId());
    return party ? party->Data() : nullptr;
}

} // namespace kingdom
