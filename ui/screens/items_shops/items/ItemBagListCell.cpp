// ItemBagListCell: filling the row and marking the hand's stack.
#include "ui/screens/items_shops/items/ItemBagListCell.h"

#include "core/util/WidgetUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Marks a bag row by the player's hand: Initialize lets the base take the stack, then Reflesh
// compares it with the hand, and ItemBagPanel calls Reflesh again after a tap changes the hand.
void ItemBagListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemListCell::ReadFields(fields);
    engine::Fields::Read(fields, "haveCursor", haveCursorPath);
}

void ItemBagListCell::Initialize(ItemListPanel* parentPanel, const ItemData& stack)
{
    ItemListCell::Initialize(parentPanel, stack);
    Reflesh();
}

void ItemBagListCell::Reflesh()
{
    HumanData* player = WorldData::PlayerData();
    // Only ids are compared, not counts, and the IsExist test keeps an empty row from being
    // marked.
    const bool inHand = player && Item().IsExist() && player->HandItem().Id() == Item().Id();
    if (engine::GameObject* cursor = HaveCursor()) {
        cursor->SetActive(inHand);
    } else {
        WidgetUtility::ButtonChangeColor(&GetGameObject(), inHand ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1),
                                         true);
    }
}

} // namespace kingdom
