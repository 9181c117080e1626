// RivalData: rival catch-up.
#include "society/RivalData.h"

namespace kingdom {

void RivalData::HoseiDaily()
{
    // A new record names no rivals, so there is nobody to catch up yet; the passes over the fight
    // and work rivals come with the rival lists.
}

} // namespace kingdom
