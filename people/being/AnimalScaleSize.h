// AnimalScaleSize (AnimalData::ScaleSize): the size class of a being's model, apart so that the enemy table can name it without the record.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

#define KINGDOM_ANIMAL_SCALE_SIZE(X) X(S, 0) X(M, 1) X(L, 2)
KINGDOM_ENUM(AnimalScaleSize, int32_t, KINGDOM_ANIMAL_SCALE_SIZE)
#undef KINGDOM_ANIMAL_SCALE_SIZE

} // namespace kingdom
