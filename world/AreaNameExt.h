// AreaNameExt: the small predicates on a single area value.
#pragma once

#include "world/AreaName.h"

namespace kingdom {

class AreaNameExt {
public:
    // The value 0: no area.
    static constexpr bool IsUnknown(AreaName self) { return self == AreaName::unknown; }
    // A real area: any value but 0.
    static constexpr bool IsEnable(AreaName self) { return self != AreaName::unknown; }
    static constexpr bool IsEqual(AreaName self, AreaName tgt) { return self == tgt; }
};

} // namespace kingdom
