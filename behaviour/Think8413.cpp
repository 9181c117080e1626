// Think8413: the adult's working hours and day rules.
#include "behaviour/Think8413.h"

#include "people/HumanData.h"
#include "world/GameDate.h"

namespace kingdom {

bool Think8413::IsAdultDay8413(HumanData* /*man*/, bool /*opt8647*/)
{
    // pending: the adult's day rules
    return false;
}

bool Think8413::IsMorningWorking(HumanData* man, const GameDate& today)
{
    const GameDate::Hour hour = today.ValueHour();
    if (hour == GameDate::Hour::Night) {
        return false;
    }
    if (hour != GameDate::Hour::Morning) {
        return true;
    }
    if (!man->IsHungry() && man->IsArrivedHome() && man->TestHomeAlone()) {
        return true;
    }
    const auto koku = static_cast<int32_t>(today.ValueKoku());
    if (koku == 0) {
        return false;
    }
    if (koku >= 2) {
        return true;
    }
    const float f = today.RunSec() / GameDate::KokuSec;
    const bool early = f < 0.1f || (f < 0.2f && !man->IsDiligence()) || (f < 0.3f && man->IsInactive());
    const bool late = man->IsInactive() || ((man->IsMarriaged() || man->IsPassive()) && !man->IsDiligence());
    return !(early && late);
}

} // namespace kingdom
