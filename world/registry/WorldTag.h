// WorldTag: the scene tags of the world (WorldData::Tag), apart so that the records can name them without the registry.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"
#include "world/registry/WorldDataTagList.h"

namespace kingdom {

// A scene object's tag is the name of one member.
KINGDOM_ENUM(WorldTag, int32_t, KINGDOM_WORLD_TAG)

} // namespace kingdom
