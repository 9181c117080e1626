// The headless player's answers to an achievement announcement.
#include "app/AchievementAnswers.h"

#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/AchievementGetPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom {

bool AchievementAnswers::Answer()
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return false;
    }
    for (AchievementGetPanel* panel : root->FindPanels<AchievementGetPanel>()) {
        if (panel->IsClosed()) {
            continue;
        }
        if (AlertPanel* alert = testing::UiHelper::TopAlert()) {
            // The review request of a marriage stands over the announcement it belongs to; any
            // other alert is not this answer's to take.
            return panel->Kind() == AchievementData::Kind::Marriage && alert->IsEnableButtons() &&
                   alert->ButtonClick(0);
        }
        if (!panel->IsEnableButtons()) {
            return false;
        }
        panel->CloseButtonClick();
        return true;
    }
    return false;
}

} // namespace kingdom
