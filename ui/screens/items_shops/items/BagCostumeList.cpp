// BagCostumeList: the tab's set-up, its rows and their order, and keeping the filter and sort when it goes.
#include "ui/screens/items_shops/items/BagCostumeList.h"

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/lists/ScrollSkipButton.h"
#include "ui/screens/items_shops/items/BagCostumeListCell.h"
#include "ui/screens/items_shops/items/ItemBagPanel.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"

namespace kingdom {

// Lists the bag's costumes and worn accessories in a grid that asks for its rows by index. Start
// runs initialize, which connects the pull-downs, scroll and grid and then sets initFlag; until
// that is set, OnEnable, Reflesh and createList do nothing. Later refreshes rebuild list, and
// nodeSet fills rows from it. The filter and sort choices pass from one tab to the next through
// two static values, stored in OnDestroy and read in initialize.
void BagCostumeList::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "filterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "SkipButton", skipButtonPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
    engine::Fields::Read(fields, "itemBagPanel", itemBagPanelPath);
}

template <class T>
T* BagCostumeList::part(const std::string& path) const
{
    // Null for an empty path, a missing object or an object without the component, so callers have
    // to test the result.
    engine::GameObject* o = path.empty() ? nullptr : engine::ObjectPath::Resolve(GetGameObject(), path);
    return o ? o->GetComponent<T>() : nullptr;
}

LightweightGrid* BagCostumeList::Grid() const { return part<LightweightGrid>(gridPath); }
ItemBagPanel* BagCostumeList::BagPanel() const { return part<ItemBagPanel>(itemBagPanelPath); }

void BagCostumeList::ResetClassState()
{
    saveFilterPullDownValue = FilterType::All;
    saveSortPullDownValue = SortType::None;
}

void BagCostumeList::initialize()
{
    // An inactive tab returns before listMade is set, so a later call can still do the set-up.
    if (!GetGameObject().ActiveInHierarchy() || !GetGameObject().ActiveSelf() || listMade) {
        return;
    }
    // Marks the attempt, while initFlag marks success. If a part is missing below, initFlag stays
    // false and later calls return early.
    listMade = true;
    list.clear();
    LightweightGrid* grid = Grid();
    auto* micro = part<engine::UILabel>(microWindowLabelPath);
    auto* filterPull = part<engine::UIPopupList>(filterPullDownPath);
    auto* sortPull = part<engine::UIPopupList>(sortPullDownPath);
    auto* skip = part<ScrollSkipButton>(skipButtonPath);
    auto* scroll = part<ScrollObject>(scrollObjectPath);
    if (!grid || !micro || !filterPull || !sortPull || !BagPanel() || !skip || !scroll) {
        return;
    }
    // The callbacks below are kept by other objects and may be called after this list is gone,
    // hence a reference that can turn null.
    const engine::Ref<BagCostumeList> self(this);
    ItemSelectList::PullDowns pulls;
    pulls.filterPull = filterPull;
    pulls.filterTypes = Filter::CostumeFilterArray();
    pulls.filterInit = saveFilterPullDownValue;
    pulls.sortPull = sortPull;
    pulls.sortTypes = Sort::CostumeSortArray();
    pulls.sortInit = saveSortPullDownValue;
    ItemSelectList::BindPullDowns(filter, sort, pulls, [self] {
        if (BagCostumeList* l = self.Get()) {
            l->filterOrSortChangeReflesh();
        }
    });
    micro->SetText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    ItemSelectList::BindGrid(*scroll, *grid, micro);
    grid->onInitializeItem = [self](engine::GameObject* node, int index) {
        if (BagCostumeList* l = self.Get()) {
            l->nodeSet(node, index);
        }
    };
    // createList returns at once without this flag, so it is set first. It also comes after the
    // pull-downs are bound, so a change reported during binding does not build rows too early.
    initFlag = true;
    skip->SetGrid(grid);
    createList();
}

void BagCostumeList::OnEnable()
{
    // False on the first enabling, which comes before Start; the set-up then builds the rows
    // itself.
    if (initFlag) {
        createList();
    }
}

void BagCostumeList::Reflesh()
{
    if (initFlag) {
        createList();
    }
}

void BagCostumeList::createList()
{
    LightweightGrid* grid = Grid();
    if (!grid || !initFlag) {
        return;
    }
    const int before = grid->Max();
    list = ItemSelectList::BagList(
        [](const ItemData& item) {
            return item.Attribute() == ItemAttribute::Bag &&
                   (item.IsCostume() || item.IsHead() || item.IsGlass() || item.IsShoulder() || item.IsHip());
        },
        filter, sort);
    const int count = static_cast<int>(list.size());
    // With 12 rows before and 12 now, only the contents are refreshed; going from 12 to 11, or
    // starting from 0, sets the grid up again from row 0.
    if (before != 0 && before == count) {
        grid->RefleshNode();
    } else {
        grid->Set(count, 0);
    }
}

void BagCostumeList::nodeSet(engine::GameObject* node, int index)
{
    BagCostumeListCell* cell = node ? node->GetComponent<BagCostumeListCell>() : nullptr;
    if (!cell) {
        return;
    }
    // The sign is tested first because -1 cast to size_t would be a huge number. An index outside
    // the list gives the cell the empty item.
    const bool inside = index >= 0 && static_cast<size_t>(index) < list.size();
    cell->Initialize(index + 1, BagPanel(), nullptr, inside ? list[static_cast<size_t>(index)] : ItemData::None());
}

void BagCostumeList::OnDestroy()
{
    // If the set-up never finished, filter and sort never took over the saved values, and storing
    // them would lose the player's last choice.
    if (initFlag) {
        saveFilterPullDownValue = filter.GetFilterType();
        saveSortPullDownValue = sort.GetSortType();
    }
    if (LightweightGrid* grid = Grid()) {
        // The grid is a separate component and may still ask for rows while the tab is being taken
        // down.
        grid->onInitializeItem = nullptr;
    }
}

} // namespace kingdom
