// WorldData: the player's entry into an area.
#include "world/WorldData.h"

namespace kingdom {

std::optional<WorldData::AnimalList> WorldData::AreaJumpPlayer(AreaName /*toArea*/)
{
    // pending: the area entry that builds the area's creature list and drawing queue
    return std::nullopt;
}

} // namespace kingdom
