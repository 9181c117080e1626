// The headless player's answers to a playing event scene.
#include "app/EventAnswers.h"

#include "events/scripts/EventData.h"
#include "platform/engine/GameObject.h"
#include "ui/screens/life_town/talk/AngelPanel.h"
#include "ui/screens/title_hud/hud/EventPanel.h"
#include "world/calendar/DailyAngel.h"

namespace kingdom {

bool EventAnswers::Answer()
{
    EventData* runner = engine::GameObject::FindObjectOfType<EventData>();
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
    if (engine::GameObject::FindObjectOfType<DailyAngel>()) {
        return false;
    }
    auto* announcement = engine::GameObject::FindObjectOfType<AngelPanel>();
    if (!announcement) {
        return false;
    }
    announcement->ScreenButtonClick();
    return true;
}

} // namespace kingdom
