// AreaData: area kinds answered from the area value alone.
#include "world/AreaData.h"

namespace kingdom {

bool AreaData::IsFomosArea(AreaName area)
{
    return area == AreaName::area_fomos;
}

} // namespace kingdom
