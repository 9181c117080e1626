// MofuData: the mofu area a mofu returns to.
#include "people/MofuData.h"

#include "core/util/EngineUtility.h"
#include "world/AreaData.h"

namespace kingdom {

// A known proposal is returned only when the current area is itself a mofu area. Otherwise the
// result is drawn from the mofu areas other than the current one, or is unknown when there are
// none.
AreaName MofuData::RecoverMofuArea(AreaName proposed) const
{
    const AreaName now = NowArea();
    std::vector<AreaName> others;
    for (AreaName area : AreaData::MofuAreas()) {
        if (area != now) {
            others.push_back(area);
        } else if (proposed != AreaName::unknown) {
            return proposed;
        }
    }
    if (others.empty()) {
        return AreaName::unknown;
    }
    return others[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(others.size())))];
}

} // namespace kingdom
