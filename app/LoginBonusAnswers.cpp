// The headless player's answers to the login bonus screen.
#include "app/LoginBonusAnswers.h"

#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/login_bonus/LoginBonusOfflineActionPanel.h"
#include "ui/screens/life_town/login_bonus/LoginBonusPanel.h"
#include "ui/screens/life_town/login_bonus/LoginBonusStampPanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"

namespace kingdom {

// Makes at most one tap per call and returns at once, so each tap's effect shows before the next
// choice. An open banner is handled first and holds back everything behind it, even while it
// cannot be tapped yet; then come the monthly card, the short card and last the report.
bool LoginBonusAnswers::Answer()
{
    AbstractRoot* root = AbstractRoot::Find();
    LoginBonusPanel* bonus = root ? root->FindPanel<LoginBonusPanel>() : nullptr;
    if (!bonus || bonus->IsClosed()) {
        return false;
    }
    if (SlideInEffectPanel* banner = root->FindPanel<SlideInEffectPanel>(); banner && !banner->IsClosed()) {
        if (banner->IsAnimation() || !banner->IsEnableButtons()) {
            return false;
        }
        banner->ScreenButtonClick();
        return true;
    }
    for (LoginBonusStampPanel* card : {bonus->MonthlyPanel(), bonus->ShortPanel()}) {
        // A card in its GetItem phase is passed over, not waited for, so the loop can still reach
        // the other card or the report in the same call.
        if (card && card->GetGameObject().ActiveInHierarchy() && card->IsEnableButtons() &&
            card->CurrentPhase() != LoginBonusStampPanel::phase::GetItem) {
            card->ScreenButtonClick();
            return true;
        }
    }
    LoginBonusOfflineActionPanel* report = bonus->OfflineActionPanel();
    // The report is tapped only in its Finish phase; before that the call falls through and
    // returns false.
    if (report && report->GetGameObject().ActiveInHierarchy() && report->IsEnableButtons() &&
        report->CurrentPhase() == LoginBonusOfflineActionPanel::phase::Finish) {
        report->ScreenButtonClick();
        return true;
    }
    return false;
}

} // namespace kingdom
