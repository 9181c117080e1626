// TouchAlliancePanel: finding the alliance panel and opening the row's alliance.
#include "ui/framework/alliance/TouchAlliancePanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/alliance/AlliancePanel.h"

namespace kingdom {

bool TouchAlliancePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<TouchAlliancePanel> table{
        {"OnClick", [](TouchAlliancePanel& t, const std::any&) { t.OnClick(); }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

void TouchAlliancePanel::Start()
{
    engine::GameObject* panel = engine::GameObject::Find("AlliancePanel(Clone)");
    alliancePanel = panel ? panel->GetComponent<AlliancePanel>() : nullptr;
}

void TouchAlliancePanel::OnClick()
{
    if (alliancePanel) {
        alliancePanel->ViewAlliance(touchCode);
    }
}

} // namespace kingdom
