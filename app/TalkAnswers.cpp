// The headless player's answers to an open talk.
#include "app/TalkAnswers.h"

#include "platform/engine/GameObject.h"
#include "ui/screens/life_town/talk/TalkButtonChoice.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"

namespace kingdom {

// Looks the talk up afresh and makes at most one move per call, keeping no state, so playing a
// whole talk takes repeated calls.
bool TalkAnswers::Answer()
{
    AreaRoot* root = AreaRoot::FindAreaRoot();
    TalkPanel* talk = root ? root->GetTalkPanel() : nullptr;
    if (!talk || talk->IsClosed() || !talk->IsEnableButtons() || talk->ChildPanel()) {
        return false;
    }
    if (talk->IsWaitChoice()) {
        for (int i = 0; i < TalkPanel::choiceMax; ++i) {
            TalkButtonChoice* choice = talk->ChoiceButton(i);
            // Slots may be null or inactive: with slot 0 hidden and slot 1 shown, slot 1's choice
            // is sent.
            if (choice && choice->GetGameObject().ActiveSelf()) {
                talk->SelectChoice(choice->Choice(), choice->Message());
                return true;
            }
        }
        // While a choice is awaited, the log is not tapped, even if no button is shown yet.
        return false;
    }
    talk->ListBackGroundClick();
    return true;
}

} // namespace kingdom
