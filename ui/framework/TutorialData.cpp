// TutorialData: tutorial hooks.
#include "ui/framework/TutorialData.h"

namespace kingdom {

void TutorialData::ChangeTime()
{
    // The time-keyed guides are read from the tutorial table and shown to the player; both come
    // with the tutorial guide rows, so nothing is due yet.
}

bool TutorialData::Panel(HumanData* /*me*/, ID /*id*/, std::function<void()> /*closeDelegate*/, bool /*single*/)
{
    // pending: the tutorial guide rows and their tests
    return false;
}

void TutorialData::EnterArea(HumanData* /*pc*/)
{
    // pending: the tutorial guide rows keyed by "area" and "mission"
}

void TutorialData::GetItem(HumanData* /*pc*/)
{
    // pending: the tutorial guide rows keyed by "item" and "mission"
}

void TutorialData::GetAchievement(HumanData* /*pc*/, AchievementData::Kind /*kind*/)
{
    // pending: the tutorial guide rows raised by achievements
}

} // namespace kingdom
