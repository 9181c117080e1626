// AreaData: the static registry that answers what an area is.
#pragma once

#include "world/AreaName.h"

namespace kingdom {

class AreaData {
public:
    AreaData() = delete;

    // True only for area_fomos.
    static bool IsFomosArea(AreaName area);
};

} // namespace kingdom
