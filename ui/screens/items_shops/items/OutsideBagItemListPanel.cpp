// OutsideBagItemListPanel: the one build, the items read once, filtering and sorting, the remembered choices and the details of a tapped item.
#include "ui/screens/items_shops/items/OutsideBagItemListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "economy/ItemLabel.h"
#include "master/ArticleType.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/items_shops/items/OutsideBagItemListCell.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lists the player's items held outside the bag, narrowed and ordered by two pull-downs. OnEnable
// leads to initialize, which wires the grid and pull-downs once and then calls createList; a
// changed choice calls createList again. createList derives list from baseList, and the grid then
// asks for rows by index through onInitializeItem. A tap on a row comes back to selectCell, which
// opens the details through the root. A set list marks that building has begun, initFlag that the
// wiring succeeded. The two static values carry the choices from OnDestroy to the next panel's
// initialize.
FilterType OutsideBagItemListPanel::saveFilterPullDownValue = FilterType::All;
SortType OutsideBagItemListPanel::saveSortPullDownValue = SortType::None;

void OutsideBagItemListPanel::ResetSavedPullDownValues()
{
    saveFilterPullDownValue = FilterType::All;
    saveSortPullDownValue = SortType::None;
}

void OutsideBagItemListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "filterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
}

engine::GameObject* OutsideBagItemListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* OutsideBagItemListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}
ScrollObject* OutsideBagItemListPanel::scroll() const
{
    engine::GameObject* o = child(scrollObjectPath);
    return o ? o->GetComponent<ScrollObject>() : nullptr;
}
engine::UILabel* OutsideBagItemListPanel::MicroWindowLabel() const
{
    engine::GameObject* o = child(microWindowLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
engine::UIPopupList* OutsideBagItemListPanel::FilterPullDown() const
{
    engine::GameObject* o = child(filterPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}
engine::UIPopupList* OutsideBagItemListPanel::SortPullDown() const
{
    engine::GameObject* o = child(sortPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

bool OutsideBagItemListPanel::IsOutsideBagItem(const ItemData& item)
{
    // The two slot items are ruled out by id because attribute and count alone can let them
    // through: a friend-list slot with attribute None and count 50 passes the first three tests.
    return item.Attribute() != ItemAttribute::Bag && item.IsExist() && item.Count() >= 1 &&
           item.Id() != ItemLabel::FriendListSlot && item.Id() != ItemLabel::WarpAreaAddSlot;
}

void OutsideBagItemListPanel::OnEnable()
{
    AbstractWidget::OnEnable();
    initialize();
}

void OutsideBagItemListPanel::initialize()
{
    // A call while inactive leaves no trace, so a later enable can still build. Once list is set,
    // enabling the widget again rebuilds nothing.
    if (!GetGameObject().ActiveInHierarchy() || list) {
        return;
    }
    // Set before the widget checks: if one of them fails, later calls stop at the guard above,
    // List() stays empty and initFlag stays false.
    list.emplace();
    LightweightGrid* grid = Grid();
    ScrollObject* scrollObject = scroll();
    engine::UILabel* micro = MicroWindowLabel();
    engine::UIPopupList* filterPull = FilterPullDown();
    engine::UIPopupList* sortPull = SortPullDown();
    if (!grid || !scrollObject || !micro || !filterPull || !sortPull ||
        !ItemSelectList::BindGrid(*scrollObject, *grid, micro)) {
        return;
    }
    const engine::Ref<OutsideBagItemListPanel> self(this);
    const auto changed = [self] {
        if (OutsideBagItemListPanel* p = self.Get()) {
            p->filterOrSortChangeReflesh();
        }
    };
    filter.Initialize(changed, nullptr, JoyPad::Popup::Create(filterPull, {}), Filter::SpecialFilterArray(),
                      saveFilterPullDownValue);
    sort.Initialize(changed, JoyPad::Popup::Create(sortPull, {}), Sort::SpecialItemSortArray(), saveSortPullDownValue);
    micro->SetText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    // The grid keeps this handler, so it captures a Ref and checks it on each call; OnDestroy also
    // takes the handler off the grid.
    grid->onInitializeItem = [self](engine::GameObject* node, int index) {
        OutsideBagItemListPanel* p = self.Get();
        OutsideBagItemListCell* cell = node ? node->GetComponent<OutsideBagItemListCell>() : nullptr;
        if (!p || !cell || !p->list) {
            return;
        }
        // The sign is tested before the cast, since a negative index would turn into a huge
        // size_t. With 3 items, indexes 0 to 2 get their item, while 3 or -1 gets
        // ItemData::None().
        const bool inside = index >= 0 && static_cast<size_t>(index) < p->list->size();
        cell->Initialize(inside ? (*p->list)[static_cast<size_t>(index)] : ItemData::None(), [self](const ItemData& item) {
            if (OutsideBagItemListPanel* owner = self.Get()) {
                owner->selectCell(item);
            }
        });
    };
    // Set only once everything is wired: a call of changed during the two control set-ups above
    // would find it false and build nothing.
    initFlag = true;
    createList();
}

void OutsideBagItemListPanel::createList()
{
    if (!initFlag) {
        return;
    }
    // The player is read once per panel, so stock that changes later does not show here. With no
    // player baseList stays unset, and the next createList tries again.
    if (!baseList) {
        if (const HumanData* player = WorldData::PlayerData()) {
            baseList = player->FindBagItemList(IsOutsideBagItem);
        }
    }
    if (!baseList) {
        return;
    }
    // Starts afresh from baseList, not from the previous result, so widening the filter brings
    // back items that a narrower one had dropped.
    list.emplace();
    for (const ItemData& item : *baseList) {
        if (filter.ValidityCheck(item)) {
            list->push_back(item);
        }
    }
    if (!list->empty()) {
        // Items that compare equal keep their baseList order. The test must be < 0, not <= 0:
        // std::stable_sort needs a strict ordering, in which equal items are not before each
        // other.
        std::stable_sort(list->begin(), list->end(),
                         [this](const ItemData& a, const ItemData& b) { return sort.SortCheck(a, b) < 0; });
    }
    if (LightweightGrid* grid = Grid()) {
        // The grid receives only the number of rows and fetches their contents by index, so list
        // must be filtered and sorted before this call.
        grid->Set(static_cast<int>(list->size()), 0);
    }
}

void OutsideBagItemListPanel::reflesh()
{
    if (initFlag) {
        createList();
    }
}

void OutsideBagItemListPanel::filterOrSortChangeReflesh()
{
    if (initFlag) {
        createList();
    }
}

void OutsideBagItemListPanel::selectCell(const ItemData& item)
{
    if (AbstractRoot* root = Root()) {
        root->AddItemDetailsPanel(item.Id(), ArticleType::Item, item.Count(), SystemTextExt::GetText(SystemText::SpecialItem),
                                  nullptr, nullptr, nullptr);
    }
}

void OutsideBagItemListPanel::OnDestroy()
{
    // A list that was never built keeps the choices of the one before.
    if (initFlag) {
        saveFilterPullDownValue = filter.GetFilterType();
        saveSortPullDownValue = sort.GetSortType();
    }
    // Taken off before the base class tears down, so the grid makes no more row requests through
    // this panel.
    if (LightweightGrid* grid = Grid()) {
        grid->onInitializeItem = nullptr;
    }
    AbstractWidget::OnDestroy();
}

} // namespace kingdom
