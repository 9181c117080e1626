// TutorialData: tutorial hooks.
#include "ui/framework/TutorialData.h"

namespace kingdom {

void TutorialData::ChangeTime()
{
    // The time-keyed guides are read from the tutorial table and shown to the player; both come
    // with the tutorial guide rows, so nothing is due yet.
}

} // namespace kingdom
