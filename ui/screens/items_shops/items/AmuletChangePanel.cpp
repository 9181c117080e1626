// AmuletChangePanel: the amulet box, opening and closing the amulet list, and the open button shown only while no list is open.
#include "ui/screens/items_shops/items/AmuletChangePanel.h"

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/EquipItemSelectListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the amulet in the player's hand and swaps the open button for the amulet list and back.
// Whether the list is open follows from listPanel alone: openList sets it, CloseList clears it,
// and both then set the button by it. The paths read here are looked up again at each use, and a
// part that is not found is skipped.
void AmuletChangePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "SelectedAmuletInfo", selectedAmuletInfoPath);
    engine::Fields::Read(fields, "OpenListButton", openListButtonPath);
}

bool AmuletChangePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all panels of this type, so the handler gets its panel as an
    // argument and captures none.
    static const engine::MessageTable<AmuletChangePanel> table{
        {"OpenListButtonClick", [](AmuletChangePanel& p, const std::any&) { p.OpenListButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

ItemInfoDrawer* AmuletChangePanel::SelectedAmuletInfo() const
{
    engine::GameObject* o = selectedAmuletInfoPath.empty() ? nullptr : GetGameObject().FindChild(selectedAmuletInfoPath);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

engine::UIButton* AmuletChangePanel::OpenListButton() const
{
    engine::GameObject* o = openListButtonPath.empty() ? nullptr : GetGameObject().FindChild(openListButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

void AmuletChangePanel::Initialize()
{
    initialize();
    updateInfo();
}

void AmuletChangePanel::updateInfo()
{
    ItemInfoDrawer* info = SelectedAmuletInfo();
    if (!info) {
        return;
    }
    HumanData* player = WorldData::PlayerData();
    const ItemData hand = player ? player->HandItem() : ItemData::None();
    // A held item of another type counts as no amulet, just like an empty hand or a missing
    // player.
    if (hand.IsExist() && hand.Type() == ItemType::Amulet) {
        info->Initialize(hand);
        return;
    }
    info->Initialize(ItemData::None());
    if (engine::UILabel* name = info->NameLabel()) {
        // Set after the drawer was given the empty item, so that its own handling of that item
        // cannot replace the text.
        name->SetText(SystemTextExt::Text(SystemText::AmuletNotSetting));
    }
}

void AmuletChangePanel::OpenListButtonClick()
{
    if (!IsOpenList()) {
        openList();
        playSE("se_ok");
    }
}

void AmuletChangePanel::openList()
{
    if (IsOpenList()) {
        return;
    }
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    // The list's callback may run after this panel is gone, so it holds a reference that can turn
    // null and not the bare pointer.
    const engine::Ref<AmuletChangePanel> self(this);
    engine::GameObject* list = root->AddAmuletChangeListPanel([self] {
        if (AmuletChangePanel* p = self.Get()) {
            p->CloseList();
        }
    });
    if (!list) {
        return;
    }
    list->SetParent(&GetGameObject(), false);
    // If the component is missing, IsOpenList stays false and the button remains visible.
    listPanel = list->GetComponent<EquipItemSelectListPanel>();
    toggleOpenListButton();
}

void AmuletChangePanel::toggleOpenListButton()
{
    if (engine::UIButton* button = OpenListButton()) {
        button->GetGameObject().SetActive(!IsOpenList());
    }
}

void AmuletChangePanel::CloseList()
{
    if (!IsOpenList()) {
        return;
    }
    // Must be cleared before the button is toggled, since the toggle reads IsOpenList. The hand is
    // read again last because the choice in the list may have changed it.
    listPanel = nullptr;
    toggleOpenListButton();
    updateInfo();
}

} // namespace kingdom
