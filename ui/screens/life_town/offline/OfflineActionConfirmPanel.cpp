// OfflineActionConfirmPanel: the offer shown, the decision and the root's opener.
#include "ui/screens/life_town/offline/OfflineActionConfirmPanel.h"

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/offline/OfflineActionInfoDrawer.h"

namespace kingdom {

// Holds one caravan offer with its callback and gives the offer back when the player decides.
// ReadFields has to run before Initialize, because the button is looked up by the path read there.
// Initialize stores both values, fills the drawer and sets the button's state. A
// DecisionButtonClick message later goes through the message table to the click method, which uses
// up the callback and closes the panel.
void OfflineActionConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "DecisionButton", decisionButtonPath);
}

bool OfflineActionConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<OfflineActionConfirmPanel> table{
        {"DecisionButtonClick", [](OfflineActionConfirmPanel& p, const std::any&) { p.DecisionButtonClick(); }},
    };
    // The panel's own table is tried first, and a name it does not handle goes on to the base
    // class.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::UIButton* OfflineActionConfirmPanel::DecisionButton() const
{
    engine::GameObject* o = decisionButtonPath.empty() ? nullptr : GetGameObject().FindChild(decisionButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

OfflineActionInfoDrawer* OfflineActionConfirmPanel::Drawer() const
{
    return GetGameObject().GetComponentInChildren<OfflineActionInfoDrawer>(true);
}

void OfflineActionConfirmPanel::Initialize(const OfflineData::OfflineInfo& offer, DecisionDelegate decision)
{
    initialize();
    info = offer;
    decisionDelegate = std::move(decision);
    if (OfflineActionInfoDrawer* drawer = Drawer()) {
        drawer->Initialize(offer);
    }
    if (engine::UIButton* button = DecisionButton()) {
        // An offer that cannot be bought still shows its terms; only the button is disabled.
        WidgetUtility::ButtonSetEnabled(button, offer.IsBuy());
    }
}

void OfflineActionConfirmPanel::DecisionButtonClick()
{
    if (!IsEnableButtons() || isClosed) {
        return;
    }
    playSE("se_ok");
    // Moving the callback into a local before the call means that a click message arriving during
    // the call finds none left to run. A moved-from std::function is in an unspecified state, so
    // the member is also set to null.
    if (DecisionDelegate decision = std::move(decisionDelegate)) {
        decisionDelegate = nullptr;
        if (info) {
            decision(*info);
        }
    }
    Close();
}

engine::GameObject* AbstractRoot::AddOfflineActionConfirmPanel(const OfflineData::OfflineInfo& info,
                                                               OfflineActionConfirmPanel::DecisionDelegate decisionDelegate)
{
    return AddPlainPanel<OfflineActionConfirmPanel>("OfflineActionConfirmPanel", info, std::move(decisionDelegate));
}

} // namespace kingdom
