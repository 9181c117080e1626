// The headless player's answers to a playing event scene.
#include "app/EventAnswers.h"

#include "app/AnswerSearches.h"
#include "events/scripts/EventData.h"
#include "ui/screens/life_town/talk/AngelPanel.h"
#include "ui/screens/title_hud/hud/EventPanel.h"
#include "world/calendar/DailyAngel.h"

namespace kingdom {

bool EventAnswers::Answer()
{
    EventData* runner = AnswerSearches::Find<EventData>();
    engine::GameObject* overlay = runner ? runner->eventPanel() : nullptr;
    EventPanel* panel = overlay ? overlay->GetComponent<EventPanel>() : nullptr;
    if (!panel || !runner->IsWaitTouch()) {
        return false;
    }
    panel->ScreenButtonClick();
    return true;
}

bool EventAnswers::AnswerAnnouncement()
{
    // The morning's messages are the day change's own.
    if (AnswerSearches::Find<DailyAngel>()) {
        return false;
    }
    auto* announcement = AnswerSearches::Find<AngelPanel>();
    if (!announcement) {
        return false;
    }
    announcement->ScreenButtonClick();
    return true;
}

} // namespace kingdom
