// AreaRoot: the field's part of the root's seam: what the data side asks of the open talk and of the HUD.
#include "ui/screens/title_hud/hud/AreaRoot.h"

#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"

namespace kingdom {

void AreaRoot::TalkStandPosture()
{
    if (TalkPanel* talk = GetTalkPanel()) {
        talk->StandPosture();
    }
}

void AreaRoot::TalkReturnOriginalPosture()
{
    if (TalkPanel* talk = GetTalkPanel()) {
        talk->ReturnOriginalPosture();
    }
}

void AreaRoot::CreateTalkParticle(TalkParticleType type)
{
    if (TalkPanel* talk = GetTalkPanel()) {
        talk->CreateParticle(type);
    }
}

VirtualJoyStick* AreaRoot::MainPanelJoyStick()
{
    const AreaMainPanel* panel = MainPanel();
    return panel ? panel->JoyStick() : nullptr;
}

void AreaRoot::MainPanelActionButtonClick()
{
    if (AreaMainPanel* panel = MainPanel()) {
        panel->ActionButtonClick();
    }
}

} // namespace kingdom
