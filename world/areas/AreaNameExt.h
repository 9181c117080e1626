// AreaNameExt: the small predicates on a single area value.
#pragma once

#include "world/areas/AreaName.h"

namespace kingdom {

class AreaNameExt {
public:
    // The value 0: no area.
    static constexpr bool IsUnknown(AreaName self) { return self == AreaName::unknown; }
    // A real area: any value but 0.
    static constexpr bool IsEnable(AreaName self) { return self != AreaName::unknown; }
    static constexpr bool IsEqual(AreaName self, AreaName tgt) { return self == tgt; }
    // Where beings removed from the world are placed.
    static constexpr bool IsYomi(AreaName self) { return self == AreaName::area_yomi; }
    // A real area among the date spots of the area table.
    static bool IsDateSpot(AreaName self);
};

} // namespace kingdom
