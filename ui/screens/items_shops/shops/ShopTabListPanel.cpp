// ShopTabListPanel: switching the shop list's tabs and opening its shop guide.
#include "ui/screens/items_shops/shops/ShopTabListPanel.h"

#include "economy/QuestData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

// Switches between two tabs by button message, passing other messages to the base list, and opens
// the shop guide once its quest is completed.
bool ShopTabListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ShopTabListPanel> table{
        {"Tab1ButtonClick", [](ShopTabListPanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](ShopTabListPanel& p, const std::any&) { p.Tab2ButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

void ShopTabListPanel::changeTab(int32_t tab, bool refresh)
{
    // Choosing the current tab again neither refreshes the list nor plays the sound.
    if (tab == currentTab) {
        return;
    }
    // Stored before the refresh, so that the list is rebuilt with the new tab already current.
    currentTab = tab;
    if (ToggleController* toggles = toggleController()) {
        // Tabs count from 1 and toggles from 0, so tab 2 activates toggle 1.
        toggles->SetActiveToggle(tab - 1);
    }
    if (refresh) {
        RefleshCellList();
    }
    playSE("se_tab");
}

void ShopTabListPanel::addShopGuidePanel(int32_t category)
{
    const HumanData* player = playerData();
    if (!player || !player->IsCompletedQuest(QuestData::UnlockShopGuideQuestId)) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddShopGuidePanel(category);
    }
}

} // namespace kingdom
