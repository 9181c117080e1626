// HumanGroup: the institution a citizen belongs to (HumanData::Group), apart so that the institutions can name it without the record.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

#define KINGDOM_HUMAN_GROUP(X)                                                                       \
    X(Unknown, 0) X(Royal, 1) X(Temple, 2) X(Knight, 3) X(Striker, 4) X(Gunner, 5) X(Farmer, 6)        \
    X(People, 7) X(Traveler, 8) X(School, 9)
KINGDOM_ENUM(HumanGroup, int32_t, KINGDOM_HUMAN_GROUP)
#undef KINGDOM_HUMAN_GROUP

} // namespace kingdom
