// ItemFusionConfirmPanel: set-up, the count chosen through the number input, the message and button by the craft's state, and the hand-over; the root's opener.
#include "ui/screens/items_shops/items/ItemFusionConfirmPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemFusionInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"

namespace kingdom {

// Lets the player confirm a craft, with the recipe's state held by the ItemFusionInfoDrawer on the
// same object. Initialize stores the recipe, delegate and place, sets up the drawer and then calls
// reflesh, which derives the message and the button from the drawer's answers. A number from the
// number input goes through inputFinished into the drawer, followed by another reflesh. The craft
// button passes recipe, place and count to the delegate and closes the panel. Parts are looked up
// by path on each use, and a missing one is skipped.
void ItemFusionConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "FusionButton", fusionButtonPath);
    engine::Fields::Read(fields, "NumInputObject", numInputObjectPath);
    engine::Fields::Read(fields, "SemiTransWidgets", semiTransWidgetPaths);
}

// The table is built once and shared by all panels of this type, which is why its handlers take
// the panel as a parameter. A name it does not handle goes on to the base class.
bool ItemFusionConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ItemFusionConfirmPanel> table{
        {"NumInputButtonClick", [](ItemFusionConfirmPanel& p, const std::any&) { p.NumInputButtonClick(); }},
        {"FusionButtonClick", [](ItemFusionConfirmPanel& p, const std::any&) { p.FusionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path means that the field was not given, and it counts as a missing part without a
// search.
engine::GameObject* ItemFusionConfirmPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

ItemFusionInfoDrawer* ItemFusionConfirmPanel::InfoDrawer() const { return GetGameObject().GetComponent<ItemFusionInfoDrawer>(); }

engine::UILabel* ItemFusionConfirmPanel::MessageLabel() const
{
    engine::GameObject* o = child(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* ItemFusionConfirmPanel::FusionButton() const
{
    engine::GameObject* o = child(fusionButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::GameObject* ItemFusionConfirmPanel::NumInputObject() const { return child(numInputObjectPath); }

// Paths that lead to no widget are left out, so the result can be shorter than the configured list
// and its positions need not match it.
std::vector<engine::UIWidget*> ItemFusionConfirmPanel::SemiTransWidgets() const
{
    std::vector<engine::UIWidget*> widgets;
    for (const std::string& path : semiTransWidgetPaths) {
        engine::GameObject* o = child(path);
        if (auto* w = o ? o->GetComponent<engine::UIWidget>() : nullptr) {
            widgets.push_back(w);
        }
    }
    return widgets;
}

bool ItemFusionConfirmPanel::isHaveMaterialItem() const
{
    const ItemFusionInfoDrawer* d = InfoDrawer();
    return d && d->IsHaveMaterialItem();
}
int32_t ItemFusionConfirmPanel::fusionCount() const
{
    const ItemFusionInfoDrawer* d = InfoDrawer();
    return d ? d->FusionCount() : 0;
}
int32_t ItemFusionConfirmPanel::fusionMax() const
{
    const ItemFusionInfoDrawer* d = InfoDrawer();
    return d ? d->FusionMax() : 0;
}
bool ItemFusionConfirmPanel::isLimitStackItem() const
{
    const ItemFusionInfoDrawer* d = InfoDrawer();
    return d && d->IsLimitStackItem();
}
// Without a drawer the panel counts as read-only, while the other queries fall back to false or 0.
// The message is then blank, the craft button hidden and a click on it ignored.
bool ItemFusionConfirmPanel::isReadOnly() const
{
    const ItemFusionInfoDrawer* d = InfoDrawer();
    return !d || d->IsReadOnly();
}
bool ItemFusionConfirmPanel::isFusion() const
{
    const ItemFusionInfoDrawer* d = InfoDrawer();
    return d && d->isFusion();
}

// The drawer has to be initialized before anything is asked of it: canMake here and every query in
// reflesh read its state.
void ItemFusionConfirmPanel::Initialize(std::shared_ptr<MasterItemFusion> recipe, FusionDelegate fusion, FusionPlace at,
                                        bool readOnly)
{
    itemFusion = std::move(recipe);
    fusionDelegate = std::move(fusion);
    place = at;
    initialize();
    ItemFusionInfoDrawer* drawer = InfoDrawer();
    if (drawer) {
        drawer->Initialize(itemFusion, readOnly);
    }
    // Computed once per set-up. The number input's visibility and the widgets' alpha follow from
    // it and are not touched by reflesh, so entering another count leaves them as they are.
    const bool canMake = drawer && drawer->isFusion();
    if (engine::GameObject* input = NumInputObject()) {
        input->SetActive(canMake);
    }
    for (engine::UIWidget* w : SemiTransWidgets()) {
        // Read-only wins over canMake: 0 hides the widgets in the recipe view even if the
        // materials are there. Otherwise they are opaque for a possible craft and half transparent
        // for an impossible one.
        w->SetAlpha(readOnly ? 0.0f : (canMake ? 1.0f : 0.5f));
    }
    reflesh();
}

// Safe to call repeatedly, as it reads the drawer afresh each time; it has to run after every
// change of the count or the button keeps its old state.
void ItemFusionConfirmPanel::reflesh()
{
    if (engine::UILabel* message = MessageLabel()) {
        if (isReadOnly()) {
            message->SetText("");
        } else if (isFusion()) {
            message->SetText(SystemTextExt::Text(place == FusionPlace::Kitchen ? SystemText::KitchenMakeConfirmMessage
                                                                               : SystemText::ItemFusionMakeConfirmMessage));
            message->SetColor(AbstractRoot::DefaultTextColor);
        } else {
            message->SetColor(AbstractRoot::WarningTextColor);
            // The stack limit is tested before the materials, so when both stand in the way the
            // player reads about the limit.
            if (isLimitStackItem()) {
                message->SetText(SystemTextExt::Text(SystemText::WarningItemLimit));
            } else if (!isHaveMaterialItem()) {
                message->SetText(SystemTextExt::Text(SystemText::ItemFusionMaterialShortage));
            }
        }
    }
    if (engine::UIButton* button = FusionButton()) {
        button->GetGameObject().SetActive(!isReadOnly());
        if (!isReadOnly()) {
            // Needs a possible craft and a count above 0, so entering 0 turns the button off even
            // with enough materials.
            WidgetUtility::ButtonSetEnabled(button, isFusion() && fusionCount() > 0);
        }
    }
}

void ItemFusionConfirmPanel::NumInputButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        // The input can outlast this panel, so the callback holds a Ref and asks it for the panel
        // when the number arrives, instead of capturing a raw this.
        const engine::Ref<ItemFusionConfirmPanel> self(this);
        root->AddNumInputPanel(NumInputPanel::Mode::ItemFusion, 0, fusionCount(), fusionMax(), 0, 0, nullptr,
                               [self](int32_t num) {
                                   if (ItemFusionConfirmPanel* p = self.Get()) {
                                       p->inputFinished(num);
                                   }
                               });
    }
    playSE("se_ok");
}

// The count is stored in the drawer first because reflesh reads it back from there. With 9 wool at
// 3 apiece, entering 3 keeps the button on, and entering 0 turns it off.
void ItemFusionConfirmPanel::inputFinished(int32_t num)
{
    if (ItemFusionInfoDrawer* drawer = InfoDrawer()) {
        drawer->SetFusionCount(num);
    }
    reflesh();
}

void ItemFusionConfirmPanel::FusionButtonClick()
{
    if (isReadOnly()) {
        return;
    }
    // The delegate is moved out and the member cleared before the call, so a second click, even
    // one arriving during the call, finds nothing to hand over. The panel closes with or without a
    // delegate.
    FusionDelegate fusion = std::move(fusionDelegate);
    fusionDelegate = nullptr;
    if (fusion) {
        fusion(itemFusion, place, fusionCount());
    }
    Close();
}

// Passes its arguments on in the order in which Initialize takes them.
engine::GameObject* AbstractRoot::AddItemFusionConfirmPanel(std::shared_ptr<MasterItemFusion> itemFusion,
                                                            ItemFusionDelegate fusionDelegate, FusionPlace place,
                                                            bool isReadOnly)
{
    return AddPlainPanel<ItemFusionConfirmPanel>("ItemFusionConfirmPanel", std::move(itemFusion),
                                                 std::move(fusionDelegate), place, isReadOnly);
}

} // namespace kingdom
