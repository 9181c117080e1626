// The headless player's answers to the day change.
#include "app/DayChangeAnswers.h"

#include "platform/engine/GameObject.h"
#include "ui/screens/life_town/AngelPanel.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "world/DailyAngel.h"

namespace kingdom {

bool DayChangeAnswers::Answer()
{
    DailyAngel* angel = engine::GameObject::FindObjectOfType<DailyAngel>();
    if (!angel) {
        return false;
    }
    if (AngelPanel* message = angel->OpenAngelPanel()) {
        message->ScreenButtonClick();
        return true;
    }
    if (AlertPanel* alert = angel->OpenAlertPanel()) {
        return alert->ButtonClick(0);
    }
    return false;
}

} // namespace kingdom
