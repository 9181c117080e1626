// ItemFusionListCell: filling the row's drawer, its dimming and its tap.
#include "ui/screens/items_shops/items/ItemFusionListCell.h"

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIWidget.h"
#include "ui/screens/items_shops/items/ItemFusionInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemFusionListPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Fills one reusable row from a recipe: Set shows or hides the children, has the nested drawer
// draw the recipe, derives the brightness and binds the tap. The panel's type and mode decide
// whether brightness means "made before" or "materials at hand".
void ItemFusionListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "itemFusionInfoDrawer", drawerPath);
    engine::Fields::Read(fields, "HalfTone", halfTonePath);
}

ItemFusionInfoDrawer* ItemFusionListCell::Drawer() const
{
    engine::GameObject* o = drawerPath.empty() ? nullptr : GetGameObject().FindChild(drawerPath);
    return o ? o->GetComponent<ItemFusionInfoDrawer>() : nullptr;
}

engine::GameObject* ItemFusionListCell::HalfTone() const
{
    return halfTonePath.empty() ? nullptr : GetGameObject().FindChild(halfTonePath);
}

void ItemFusionListCell::Set(AbstractPanel* parentPanel, std::shared_ptr<MasterItemFusion> recipe, SelectCallback callback)
{
    SetPanel(parentPanel);
    itemFusion = std::move(recipe);
    ItemFusionInfoDrawer* drawer = Drawer();
    const bool shown = drawer && itemFusion;
    // Switched both ways, because a row hidden for a null recipe must reappear when it is given a
    // real one.
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    const auto* crafting = dynamic_cast<ItemFusionListPanel*>(parentPanel);
    // A null panel or one of another type counts as read-only.
    const bool readOnly = !crafting || crafting->IsReadOnly();
    drawer->Initialize(itemFusion, readOnly);
    if (readOnly) {
        const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
        bright = achievement && achievement->IsCooked(itemFusion->FinishedItemId());
    } else {
        // Read after the drawer's Initialize, which sets the count to 1, so bright means enough
        // for one product; room in the bag is not considered.
        bright = drawer->IsHaveMaterialItem();
    }
    if (engine::GameObject* halfTone = HalfTone()) {
        for (engine::UIWidget* w : engine::Hierarchy::ComponentsInChildren<engine::UIWidget>(*halfTone, true)) {
            // Written in both cases, so a refilled row does not keep its former dimming.
            w->SetAlpha(bright ? 1.0f : 0.5f);
        }
    }
    if (engine::UIButton* button = Button()) {
        const engine::Ref<ItemFusionListCell> self(this);
        // The callback shares ownership of the recipe it was bound with, independent of the cell's
        // itemFusion.
        const std::shared_ptr<MasterItemFusion> shownRecipe = itemFusion;
        WidgetUtility::SetButtonEvent(button, [self, callback, shownRecipe] {
            ItemFusionListCell* cell = self.Get();
            // Tested at the tap, not at binding: a missing cell or panel, or disabled buttons,
            // drops it without a sound.
            if (cell && cell->Panel() && cell->isEnableButtons()) {
                playSE("se_node");
                if (callback) {
                    callback(shownRecipe);
                }
            }
        });
    }
}

} // namespace kingdom
