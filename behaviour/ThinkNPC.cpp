// ThinkNPC: the off-screen steps of the citizens.
#include "behaviour/ThinkNPC.h"

namespace kingdom {

void ThinkNPC::ExecuteNPC()
{
    // pending: the citizens' day planning
}

void ThinkNPC::EscapeNPC()
{
    // pending: the return of citizens stranded out of view
}

void ThinkNPC::BackgroundNPC()
{
    // pending: the background step of one citizen
}

} // namespace kingdom
