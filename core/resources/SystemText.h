// SystemText: the ids of every user-visible fixed text of the game, an enumeration that travels by name.
#pragma once

#include <cstdint>

#include "core/resources/SystemTextList.h"
#include "core/util/EnumTable.h"

namespace kingdom {

KINGDOM_ENUM(SystemText, int32_t, KINGDOM_SYSTEM_TEXT_LIST)

} // namespace kingdom
