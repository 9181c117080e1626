// EnchantRemoveConfirmPanel: showing the entry's item and handing it to the decision once; the root's opener.
#include "ui/screens/characters/enchant/EnchantRemoveConfirmPanel.h"

#include "economy/ItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

namespace kingdom {

// Names not in this table, such as the close button's, go on to the base panel.
bool EnchantRemoveConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<EnchantRemoveConfirmPanel> table{
        {"DecisionButtonClick", [](EnchantRemoveConfirmPanel& p, const std::any&) { p.DecisionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void EnchantRemoveConfirmPanel::Initialize(const ItemData& item, DecisionDelegate decision)
{
    initialize();
    // The panel keeps its own copy, so the caller's item need not outlive this call.
    removeItem = item;
    decisionDelegate = std::move(decision);
    if (ItemInfoDrawer* drawer = GetGameObject().GetComponent<ItemInfoDrawer>()) {
        drawer->Initialize(removeItem);
    }
}

void EnchantRemoveConfirmPanel::DecisionButtonClick()
{
    playSE("se_ok");
    if (decisionDelegate) {
        // The callback is moved out and the member cleared before the call, so a second click,
        // even one made while the decision runs, finds nothing to call and only closes the panel.
        // The explicit nullptr is needed because a moved-from std::function has no guaranteed
        // state.
        DecisionDelegate decision = std::move(decisionDelegate);
        decisionDelegate = nullptr;
        decision(removeItem);
    }
    // Closing comes last, because the callback is given a reference to this panel's own item.
    Close();
}

engine::GameObject* AbstractRoot::AddEnchantRemoveConfirmPanel(const ItemData& removeItem,
                                                               std::function<void(const ItemData&)> decisionDelegate)
{
    return AddPlainPanel<EnchantRemoveConfirmPanel>("EnchantRemoveConfirmPanel", removeItem, std::move(decisionDelegate));
}

} // namespace kingdom
