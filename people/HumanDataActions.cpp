// HumanData: the automatic action step and today's fights.
#include "people/HumanData.h"

namespace kingdom {

bool HumanData::UpdateActionNPC(bool /*hide*/)
{
    // pending: the citizens' action codes and their steps
    return false;
}

bool HumanData::IsTodayFight() const
{
    // pending: the fighters of today's cup and tournament matches
    return false;
}

} // namespace kingdom
