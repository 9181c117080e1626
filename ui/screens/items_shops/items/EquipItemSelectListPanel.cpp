// EquipItemSelectListPanel: the chosen-item box, the marked rows, the choice and the hand, and the close gated by the network; the root's openers.
#include "ui/screens/items_shops/items/EquipItemSelectListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "economy/ItemData.h"
#include "economy/ShopData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/http/HttpSystem.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/EquipItemSelectListCell.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs a picker whose choice is kept in toUseItem and mirrored in the chosen-item drawer, the row
// marks and, for a hand slot, the player's hand. Initialize seeds the choice, nodeSet binds rows
// to nodeSelect, and both row taps and the chosen-item box go through nodeSelect. That method
// changes the state first and refreshes the grid last, so the marks are worked out from the new
// choice. The AbstractRoot functions at the end open the panel, one of them preset for amulets.
void EquipItemSelectListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemSelectListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "EquipItemLabel", equipItemLabelPath);
    engine::Fields::Read(fields, "SelectedItemInfo", selectedItemInfoPath);
}

bool EquipItemSelectListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<EquipItemSelectListPanel> table{
        {"SelectedItemInfoButtonClick", [](EquipItemSelectListPanel& p, const std::any&) { p.SelectedItemInfoButtonClick(); }},
    };
    // The panel's own messages are tried first; a name the table doesn't know goes on to the base
    // picker.
    return table.Dispatch(*this, name, argument) || ItemSelectListPanel::HandleMessage(name, argument);
}

engine::UILabel* EquipItemSelectListPanel::EquipItemLabel() const
{
    engine::GameObject* o = child(equipItemLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

ItemInfoDrawer* EquipItemSelectListPanel::SelectedItemInfo() const
{
    engine::GameObject* o = child(selectedItemInfoPath);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

void EquipItemSelectListPanel::Initialize(Match match, std::optional<std::string> title, std::optional<std::string> message,
                                          std::optional<std::string> equipItem, bool handItem, uint32_t shopNo,
                                          const ItemData& defaultItem, UseDelegate use, CloseDelegate closeDelegate)
{
    isHandItem = handItem;
    if (engine::UILabel* slot = EquipItemLabel()) {
        slot->SetText(equipItem.value_or(""));
    }
    if (ItemInfoDrawer* selected = SelectedItemInfo()) {
        selected->Initialize(defaultItem);
    }
    ItemSelectListPanel::Initialize(std::nullopt, std::nullopt, std::move(match), std::move(use), false, std::move(title),
                                    std::move(message), shopNo, std::move(closeDelegate), nullptr, false, std::nullopt,
                                    std::nullopt);
    // Rows compare their item with toUseItem when they are set, so the refresh has to follow this
    // assignment. Rows set during the base set-up would otherwise keep marks that ignore
    // defaultItem.
    toUseItem = defaultItem;
    if (LightweightGrid* grid = Grid()) {
        grid->RefleshNode();
    }
}

void EquipItemSelectListPanel::CloseButtonClick()
{
    if (HttpSystem::IsReachable()) {
        ItemSelectListPanel::CloseButtonClick();
    }
}

void EquipItemSelectListPanel::nodeSet(engine::GameObject* node, int index)
{
    auto* cell = node ? node->GetComponent<EquipItemSelectListCell>() : nullptr;
    if (!cell) {
        return;
    }
    // With two items in the list, indexes 0 and 1 are inside; a node at -1 or 2 is set with the
    // empty item instead of reading past the list.
    const bool inside = index >= 0 && static_cast<size_t>(index) < List().size();
    // The callback holds a reference that is checked at the tap, not a bare pointer, so a callback
    // that outlives the panel does nothing.
    const engine::Ref<EquipItemSelectListPanel> self(this);
    cell->Set(this, inside ? List()[static_cast<size_t>(index)] : ItemData::None(), this, [self](const ItemData& item) {
        if (EquipItemSelectListPanel* p = self.Get()) {
            p->nodeSelect(item);
        }
    });
}

void EquipItemSelectListPanel::nodeSelect(const ItemData& tapped)
{
    ItemData item = tapped;
    if (ItemInfoDrawer* selected = SelectedItemInfo()) {
        // The tap is compared with the item in the drawer. With 7 chosen, tapping 7 turns the item
        // into the empty one, while tapping 8 makes 8 the choice. The existence check keeps an
        // empty drawer from counting as a repeat tap.
        if (selected->Item().IsExist() && selected->Item().Id() == item.Id()) {
            item = ItemData::None();
        }
        toUseItem = item;
        selected->Initialize(item);
    }
    if (isHandItem) {
        if (HumanData* player = WorldData::PlayerData()) {
            if (item.IsExist()) {
                player->SetHandItem(item, true);
            } else {
                player->RemoveHandItem(true);
            }
        }
    }
    // Runs after the choice has changed, so that the old row loses its mark and the new one gains
    // it in the same pass.
    if (LightweightGrid* grid = Grid()) {
        grid->RefleshNode();
    }
}

void EquipItemSelectListPanel::SelectedItemInfoButtonClick()
{
    playSE("se_cancel");
    // Passing the empty item takes the same path as tapping the chosen row again, so the drawer,
    // the marks and the hand are cleared together.
    nodeSelect(ItemData::None());
}

engine::GameObject* AbstractRoot::AddEquipItemSelectListPanel(ItemMatch match, std::optional<std::string> title,
                                                              std::optional<std::string> message,
                                                              std::optional<std::string> equipItem, bool isHandItem,
                                                              uint32_t shopNo, const ItemData& defaultItem,
                                                              ItemUseDelegate useDelegate,
                                                              AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<EquipItemSelectListPanel>("EquipItemSelectListPanel", std::move(match), std::move(title),
                                                   std::move(message), std::move(equipItem), isHandItem, shopNo,
                                                   defaultItem, std::move(useDelegate), std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddAmuletChangeListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    ItemData preselected = ItemData::None();
    if (HumanData* player = WorldData::PlayerData()) {
        // Only an amulet in the hand is preselected. A player holding another item starts with no
        // choice, yet the first tap on a row still replaces that item, because the panel is opened
        // for the hand.
        if (ItemData hand = player->HandItem(); hand.IsAmulet()) {
            preselected = hand;
        }
    }
    return AddEquipItemSelectListPanel([](const ItemData& item) { return item.IsAmulet(); },
                                       SystemTextExt::Text(SystemText::TitleAmuletChange), SystemTextExt::Text(SystemText::AmuletSelectMessage),
                                       SystemTextExt::Text(SystemText::EquipAmulet), true, ShopData::AmuletChargesShopId, preselected,
                                       nullptr, std::move(closeDelegate));
}

} // namespace kingdom
