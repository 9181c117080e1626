// WorldData: the player's entry into an area and the institution change effect's waiting list.
#include "world/WorldData.h"

namespace kingdom {

bool WorldData::IsChangeCompanyEffect()
{
    // pending: the list of citizens whose institution changed
    return false;
}

void WorldData::ClearChangeCompanyEffect()
{
    // pending: the list of citizens whose institution changed
}

std::optional<WorldData::AnimalList> WorldData::AreaJumpPlayer(AreaName /*toArea*/)
{
    // pending: the area entry that builds the area's creature list and drawing queue
    return std::nullopt;
}

} // namespace kingdom
