// StewardGroup: the workplace group of a steward (StewardData::Group), apart so that the registry can name it without the record.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

#define KINGDOM_STEWARD_GROUP(X) X(Unknown, 0) X(Tavern, 1) X(Library, 2)
KINGDOM_ENUM(StewardGroup, int32_t, KINGDOM_STEWARD_GROUP)
#undef KINGDOM_STEWARD_GROUP

} // namespace kingdom
