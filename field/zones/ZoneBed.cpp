// ZoneBed: the bed's action name.
#include "field/zones/ZoneBed.h"

#include "people/citizen/HumanData.h"

namespace kingdom {

std::optional<std::string> ZoneBed::GetActionName(HumanData* human)
{
    if (!human || !human->IsArrivedHome()) {
        return std::nullopt;
    }
    return Zone::GetActionName(human);
}

} // namespace kingdom
