// FamilyTreeButton: the name, the colour and the press of one person of the family tree.
#include "ui/screens/characters/family/FamilyTreeButton.h"

#include "core/util/WidgetUtility.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/characters/family/FamilyTreePanel.h"

namespace kingdom {

// Binds one person to one button: Initialize stores the panel and the profile and paints the name
// and the colour, and a later "OnClick" message hands the stored profile back to that panel.
bool FamilyTreeButton::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<FamilyTreeButton> table{
        {"OnClick", [](FamilyTreeButton& b, const std::any&) { b.OnClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

void FamilyTreeButton::Initialize(FamilyTreePanel* panel, const std::shared_ptr<ProfileData>& profile,
                                  const engine::Color& color)
{
    parentPanel = panel;
    data = profile;
    if (auto* label = GetGameObject().GetComponentInChildren<engine::UILabel>(true)) {
        // A null profile gives an empty label, so the name set before does not stay.
        label->SetText(profile ? profile->Name() : std::string());
    }
    WidgetUtility::ButtonChangeColor(&GetGameObject(), color, false);
}

void FamilyTreeButton::OnClick()
{
    // OpenProfilePanel returns false while another member panel is open, so such a press stays
    // silent.
    if (parentPanel && parentPanel->OpenProfilePanel(data)) {
        playSE("se_ok");
    }
}

} // namespace kingdom
