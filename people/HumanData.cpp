// HumanData: the player tests of a person record.
#include "people/HumanData.h"

#include "world/WorldData.h"

namespace kingdom {

bool HumanData::IsDeadViewPC() const
{
    return WorldData::PlayerData() == this && deadPlayer.has_value();
}

bool HumanData::IsEnablePlayer()
{
    const HumanData* player = WorldData::PlayerData();
    if (player == nullptr || player->ManId() == 0) {
        return false;
    }
    if (player->IsDeadEndPcFlag()) {
        return false;
    }
    return !(player->IsCriticalCondition() && player->IsTraveler());
}

} // namespace kingdom
