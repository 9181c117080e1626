// DungeonBoostItemListCell: the row's brightness against the active boost and the use mark.
#include "ui/screens/items_shops/items/DungeonBoostItemListCell.h"

#include "battle/DungeonData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/DungeonBoostItemListPanel.h"

namespace kingdom {

// Draws one boost row against the boost already active on the party's run. Initialize gets the run
// through the owning panel, looks up the active boost of the stack's type, and turns the
// comparison into a single brightness for the icon and labels. The use mark is decided separately,
// by item id.
void DungeonBoostItemListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemListCell::ReadFields(fields);
    engine::Fields::Read(fields, "UseMark", useMarkPath);
}

DungeonData* DungeonBoostItemListCell::dungeonData() const
{
    // Null when the parent is another kind of panel or has no run; Initialize then takes no boost
    // as active and draws the row bright.
    auto* panel = dynamic_cast<DungeonBoostItemListPanel*>(ParentPanel());
    return panel ? panel->Data() : nullptr;
}

void DungeonBoostItemListCell::Initialize(ItemListPanel* panel, const ItemData& stack)
{
    ItemListCell::Initialize(panel, stack);
    const DungeonData* data = dungeonData();
    const ItemData active = data ? data->GetBoostItem(stack.Type()) : ItemData::None();
    brightness = DungeonBoostItemListPanel::IsDimmed(stack, active) ? 0.5f : 1.0f;
    if (ItemInfoDrawer* drawer = ItemInfo()) {
        if (engine::UITexture* icon = drawer->Icon()) {
            icon->SetAlpha(brightness);
        }
    }
    for (engine::UILabel* label : engine::Hierarchy::ComponentsInChildren<engine::UILabel>(GetGameObject(), true)) {
        label->SetAlpha(brightness);
    }
    if (engine::GameObject* mark = UseMark()) {
        // Matching ids, not strength, set the mark, so a different item of equal value is dimmed
        // but unmarked.
        mark->SetActive(active.IsExist() && active.Id() == stack.Id());
    }
}

} // namespace kingdom
