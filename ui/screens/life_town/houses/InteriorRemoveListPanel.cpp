// InteriorRemoveListPanel: the sorted list of placed interiors, taking one or all back through the interior-mode controller, and the cells.
#include "ui/screens/life_town/houses/InteriorRemoveListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ItemData.h"
#include "field/InteriorModeController.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/lists/ScrollSkipButton.h"
#include "ui/framework/root/AbstractMainButton.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/areas/AreaData.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lists the placed interior pieces in a chosen order and takes one or all of them back through the
// InteriorModeController. Initialize finds the widgets, connects grid, sorter, buttons and the
// controller's result, then builds the first list. A tapped row goes through nodeClick, an alert
// and YesButtonClick to the controller, whose result returns to removeCallback and rebuilds the
// list. Rows refer to the list by index, so each rebuild is followed by an update of the grid.
// OnDestroy undoes the connections and keeps the sort choice for the next opening.
void InteriorRemoveListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "microWindow", microWindowPath);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
    engine::Fields::Read(fields, "CloseButton", closeButtonPath);
    engine::Fields::Read(fields, "AllRemoveButton", allRemoveButtonPath);
    engine::Fields::Read(fields, "SkipButton", skipButtonPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
}

bool InteriorRemoveListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The names must match the strings nodeClick hands to its alert, since the answer arrives by
    // name alone.
    static const engine::MessageTable<InteriorRemoveListPanel> table{
        {"NoButtonClick", [](InteriorRemoveListPanel& p, const std::any&) { p.NoButtonClick(); }},
        {"YesButtonClick", [](InteriorRemoveListPanel& p, const std::any&) { p.YesButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* InteriorRemoveListPanel::child(const std::string& path) const
{
    // An unset field gives null, which callers treat like a widget that was not found.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* InteriorRemoveListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

engine::UILabel* InteriorRemoveListPanel::MicroWindow() const
{
    engine::GameObject* o = child(microWindowPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

FooterButton* InteriorRemoveListPanel::AllRemoveButton() const
{
    engine::GameObject* o = child(allRemoveButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

engine::UIPopupList* InteriorRemoveListPanel::SortPullDown() const
{
    engine::GameObject* o = child(sortPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

void InteriorRemoveListPanel::Initialize()
{
    engine::UILabel* micro = MicroWindow();
    LightweightGrid* grid = Grid();
    engine::GameObject* closeObject = child(closeButtonPath);
    FooterButton* closeButton = closeObject ? closeObject->GetComponent<FooterButton>() : nullptr;
    FooterButton* allRemove = AllRemoveButton();
    engine::GameObject* skipObject = child(skipButtonPath);
    ScrollSkipButton* skip = skipObject ? skipObject->GetComponent<ScrollSkipButton>() : nullptr;
    engine::UIPopupList* pullDown = SortPullDown();
    // Returning here leaves nothing half done: no pause is held, nothing is bound and initFlag is
    // not yet set, so createList stays without effect. The scroll object is not in this check,
    // because the panel can do without it.
    if (!micro || !grid || !closeButton || !allRemove || !skip || !pullDown) {
        return;
    }
    // Taken only once the widgets are known to exist; OnDestroy gives it back.
    pause.Hold(WorldData::PauseMode::Item);
    addCommonParts(SystemTextExt::Text(SystemText::PlacedFurnishings), false, true);
    skip->SetGrid(grid);
    micro->SetText(SystemTextExt::Text(SystemText::ItemListNoCell));
    initialize();
    if (engine::GameObject* o = child(scrollObjectPath)) {
        if (ScrollObject* scroll = o->GetComponent<ScrollObject>()) {
            ItemSelectList::BindGrid(*scroll, *grid, micro);
        }
    }

    if (InteriorModeController* mode = InteriorModeController::Instance()) {
        // Remembered so that OnDestroy unsubscribes from this same controller, not from whichever
        // one Instance returns by then. Without a controller the list still shows, but the removal
        // handlers do nothing.
        listened = mode;
        mode->RemoveResult().Add(ActionPropaty<bool>::ListenerType::Bind(this, &InteriorRemoveListPanel::removeCallback));
    }
    // The callbacks below are stored in the sorter, the grid and the buttons; through this Ref
    // they find null once the panel is gone.
    const engine::Ref<InteriorRemoveListPanel> self(this);
    // Comes before the first createList, which sorts with it. Should it call back during its own
    // setup, createList returns, because initFlag is set only further down.
    sort.Initialize(
        [self] {
            if (InteriorRemoveListPanel* p = self.Get()) {
                p->filterOrSortChangeReflesh();
            }
        },
        JoyPad::Popup::Create(pullDown, {}), sortTypeArray, saveSortPullDownValue);
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        InteriorRemoveListPanel* p = self.Get();
        InteriorRemoveCell* cell = row ? row->GetComponent<InteriorRemoveCell>() : nullptr;
        if (!p || !cell || index < 0) {
            return;
        }
        const bool in = static_cast<size_t>(index) < p->list.size();
        // An index past the end passes null, and the cell then hides its content. With two pieces,
        // rows 0 and 1 are filled and row 2 is blank.
        cell->Set(in ? p->list[static_cast<size_t>(index)] : nullptr, p, [self](engine::GameObject* node) {
            if (InteriorRemoveListPanel* owner = self.Get()) {
                owner->nodeClick(node);
            }
        });
    };
    // Has to precede createList, which returns at once while the flag is unset.
    initFlag = true;
    createList(0);
    closeButton->SetLabel(SystemTextExt::Text(SystemText::Close));
    allRemove->SetLabel(SystemTextExt::Text(SystemText::RemoveAllFurnishings));
    closeButton->SetButtonEvent(this, [self] {
        if (InteriorRemoveListPanel* p = self.Get()) {
            p->Close();
        }
    });
    allRemove->SetButtonEvent(this, [self] {
        if (InteriorRemoveListPanel* p = self.Get()) {
            p->allRemoveButtonClick();
        }
    });
}

std::vector<std::shared_ptr<DropData::DropInfo>> InteriorRemoveListPanel::getItemList()
{
    std::vector<std::shared_ptr<DropData::DropInfo>> found;
    if (const std::shared_ptr<DropData>& drops = WorldData::DropData()) {
        for (const std::shared_ptr<DropData::DropInfo>& di : drops->ListDrops()) {
            // Drops of other kinds share the same store, so they are filtered out here along with
            // null entries.
            if (di && di->IsInterior()) {
                found.push_back(di);
            }
        }
    }
    return found;
}

void InteriorRemoveListPanel::createList(int indexClear)
{
    if (!initFlag) {
        return;
    }
    // Read anew from the world each time, so a piece taken back disappears without the list being
    // edited.
    list = getItemList();
    if (!list.empty()) {
        // A negative SortCheck puts a before b. The stable sort leaves equal pieces in the order
        // of the drops, so they do not trade places between rebuilds.
        std::stable_sort(list.begin(), list.end(),
                         [this](const auto& a, const auto& b) { return sort.SortCheck(*a, *b) < 0; });
    }
    if (LightweightGrid* grid = Grid()) {
        const int count = static_cast<int>(list.size());
        // With an unchanged count the existing rows are just refilled: sorting two pieces anew
        // takes this path. Removing one of them leaves 1 against a Max of 2, so the grid is set up
        // again from indexClear. An empty list takes that second path too.
        if (count > 0 && grid->Max() == count) {
            grid->RefleshNode();
        } else {
            grid->Set(count, indexClear);
        }
    }
    if (FooterButton* allRemove = AllRemoveButton()) {
        allRemove->SetEnable(!list.empty());
    }
}

void InteriorRemoveListPanel::filterOrSortChangeReflesh() { createList(0); }

void InteriorRemoveListPanel::allRemoveButtonClick()
{
    if (InteriorModeController* mode = InteriorModeController::Instance()) {
        // No single area is named, unlike the HUD button's request for the player's area. The list
        // itself waits for removeCallback.
        mode->RemoveInteriorArea(AreaName::unknown);
    }
}

void InteriorRemoveListPanel::nodeClick(engine::GameObject* node)
{
    // Cleared before the checks, so an early return leaves no earlier piece behind for
    // YesButtonClick to remove.
    selectedItem = nullptr;
    LightweightGrid* grid = Grid();
    if (!isEnableButtons() || !grid || !node) {
        return;
    }
    const int index = grid->GetNodeIndex(node);
    // A negative index is refused before the cast to size_t, and a row beyond the list, which
    // shows no piece, is refused as well.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return;
    }
    // The alert's answer carries no argument, so the piece is kept here until then. Being shared,
    // it stays valid even if the list is rebuilt while the alert is open.
    selectedItem = list[static_cast<size_t>(index)];
    AbstractRoot* root = Root();
    // A false result ends the attempt before the question. NoButtonClick, named in the call, is
    // the handler that clears the selection.
    if (!root || !UiUtility::Item().CheckRemoveDropItem(root, &GetGameObject(), "NoButtonClick", selectedItem)) {
        return;
    }
    const MasterItem* item = Master::GetItemRecord(selectedItem->ItemId());
    engine::GameObject* self = &GetGameObject();
    root->AddAlertPanel(
        AbstractRoot::AlertType::Normal,
        StringExt::FormatText(SystemTextExt::Text(SystemText::RemoveInterior), {item ? item->Name() : std::nullopt}),
        {AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::No), self, std::string("NoButtonClick"), true,
                                 AtlasImage::button_foot_green, false, true),
         AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Yes), self, std::string("YesButtonClick"), true,
                                 AtlasImage::button_foot_green, false, true)},
        std::nullopt, true);
}

void InteriorRemoveListPanel::NoButtonClick()
{
    playSE("se_cancel");
    selectedItem = nullptr;
}

void InteriorRemoveListPanel::YesButtonClick()
{
    // The alert may be answered when the controller or the selection is gone; then nothing is
    // removed, but the sound still plays and the selection is cleared.
    if (InteriorModeController* mode = InteriorModeController::Instance(); mode && selectedItem) {
        mode->RemoveInterior(selectedItem);
    }
    playSE("se_ok");
    selectedItem = nullptr;
}

void InteriorRemoveListPanel::removeCallback(bool result)
{
    // The list is rebuilt only after a reported success; a false result leaves rows and indices as
    // they are.
    if (result) {
        createList(0);
    }
}

void InteriorRemoveListPanel::OnDestroy()
{
    // Runs also for a panel whose Initialize returned before taking the hold.
    pause.Release();
    // A panel that never finished Initialize has no choice of its own, and saving it would
    // overwrite the one kept from an earlier opening.
    if (initFlag) {
        saveSortPullDownValue = sort.GetSortType();
    }
    if (LightweightGrid* grid = Grid()) {
        grid->onInitializeItem = nullptr;
    }
    if (InteriorModeController* mode = listened.Get()) {
        // The listener is bound again from the same object and method, which is how the one added
        // in Initialize is identified.
        mode->RemoveResult().Remove(ActionPropaty<bool>::ListenerType::Bind(this, &InteriorRemoveListPanel::removeCallback));
    }
    AbstractPanel::OnDestroy();
}

// ---- A placed piece ----

void InteriorRemoveCell::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemInfoDrawer::ReadFields(fields);
    engine::Fields::Read(fields, "button", buttonPath);
    engine::Fields::Read(fields, "InteriorPlace", placePath);
}

engine::UIButton* InteriorRemoveCell::CellButton() const
{
    // With no path set the cell's own object is taken as the button; the place label has no such
    // fallback and stays null.
    engine::GameObject* o = buttonPath.empty() ? &GetGameObject() : GetGameObject().FindChild(buttonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::UILabel* InteriorRemoveCell::InteriorPlace() const
{
    engine::GameObject* o = placePath.empty() ? nullptr : GetGameObject().FindChild(placePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void InteriorRemoveCell::SetName(const std::string& name) { GetGameObject().SetName(name); }

void InteriorRemoveCell::Set(const std::shared_ptr<DropData::DropInfo>& di, engine::Component* owner,
                             std::function<void(engine::GameObject*)> callback)
{
    drop = di;
    engine::UIButton* button = CellButton();
    engine::UILabel* place = InteriorPlace();
    const MasterItem* item = di ? Master::GetItemRecord(di->ItemId()) : nullptr;
    const bool show = button && place && di && item;
    // Set runs again when a row is refilled, so the handler is added only once; otherwise one tap
    // would call back several times. It stays right for later pieces because it passes the row's
    // object, and nodeClick works out the index at the moment of the tap.
    if (button && place && button->OnClick.empty()) {
        const engine::Ref<engine::Component> keeper(owner);
        const engine::Ref<InteriorRemoveCell> self(this);
        button->OnClick.emplace_back([keeper, self, callback] {
            InteriorRemoveCell* cell = self.Get();
            // The owner is checked as well as the cell, so a tap after the panel has gone reaches
            // nothing.
            if (cell && keeper.Get() && callback) {
                callback(&cell->GetGameObject());
            }
        });
    }
    // The children are switched, not the cell, so the row itself stays active for the grid. This
    // comes before the return below, so that a row without a piece is blanked.
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(show);
    }
    if (!show) {
        return;
    }
    Initialize(ItemData(di->ItemId(), 1));
    const std::shared_ptr<GamePoint>& at = di->Point();
    // A piece without a point gets an empty text, which also wipes the place left by the row's
    // previous piece.
    place->SetText(at ? AreaData::GetAreaName(at->Area()).value_or("") : std::string());
}

void InteriorRemoveCell::OnDestroy()
{
    if (engine::UIButton* button = CellButton()) {
        // Drops the handler before the base class is taken down, so the button keeps no callback
        // into this cell.
        WidgetUtility::SetButtonEvent(button, nullptr);
    }
    ItemInfoDrawer::OnDestroy();
}

engine::GameObject* AbstractRoot::AddInteriorRemoveListPanel()
{
    return AddPlainPanel<InteriorRemoveListPanel>("InteriorRemoveListPanel");
}

} // namespace kingdom
