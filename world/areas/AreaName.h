// AreaName: the enumeration of every area of the world; 0 (unknown) means no area.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"
#include "world/areas/AreaNameList.h"

namespace kingdom {

// 32-bit values in memory; save records write an area as its 16-bit value.
KINGDOM_ENUM(AreaName, int32_t, KINGDOM_AREA_NAME)

} // namespace kingdom
