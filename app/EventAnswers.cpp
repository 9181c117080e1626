// The headless player's answers to a playing event scene.
#include "app/EventAnswers.h"

#include "events/scripts/EventData.h"
#include "platform/engine/GameObject.h"
#include "ui/screens/title_hud/EventPanel.h"

namespace kingdom {

bool EventAnswers::Answer()
{
    EventData* runner = engine::GameObject::FindObjectOfType<EventData>();
    EventPanel* panel = runner ? runner->eventPanel() : nullptr;
    if (!panel || !runner->IsWaitTouch()) {
        return false;
    }
    panel->ScreenButtonClick();
    return true;
}

} // namespace kingdom
