// ItemSelectList: the embedded picker's parts, its pull-downs, the bar's room given to the list, and its rows.
#include "ui/screens/items_shops/items/ItemSelectList.h"

#include <algorithm>
#include <cmath>

#include "core/resources/SystemTextExt.h"
#include "core/util/SceneObjectExtensions.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/screens/items_shops/items/ItemSelectListCell.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lists the player's matching bag stacks inside another panel. Initialize looks up the parts by
// their configured paths, binds the filter and sort to one refresh action, sizes the scroll area,
// prepares the grid and builds the first list. Later pull-down changes come back through that
// action to createList, which rebuilds the list and gives the grid its new count; the grid then
// asks for rows by index. createList does nothing until Initialize has succeeded once. The static
// helpers BindGrid, BindPullDowns and BagList hold no state, so ItemSelectListPanel shares them.
void ItemSelectList::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "filterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "filterObject", filterObjectPath);
    engine::Fields::Read(fields, "sortObject", sortObjectPath);
    engine::Fields::Read(fields, "sortAndFilterObject", sortAndFilterObjectPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
}

engine::GameObject* ItemSelectList::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* ItemSelectList::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}
engine::UILabel* ItemSelectList::MicroWindowLabel() const
{
    engine::GameObject* o = child(microWindowLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
engine::UIPopupList* ItemSelectList::FilterPullDown() const
{
    engine::GameObject* o = child(filterPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}
engine::UIPopupList* ItemSelectList::SortPullDown() const
{
    engine::GameObject* o = child(sortPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}
engine::GameObject* ItemSelectList::FilterObject() const { return child(filterObjectPath); }
engine::GameObject* ItemSelectList::SortObject() const { return child(sortObjectPath); }
engine::GameObject* ItemSelectList::SortAndFilterObject() const { return child(sortAndFilterObjectPath); }
ScrollObject* ItemSelectList::Scroll() const
{
    engine::GameObject* o = child(scrollObjectPath);
    return o ? o->GetComponent<ScrollObject>() : nullptr;
}

// Both the view and the row template are checked before the grid is touched, so a false result
// leaves the grid as it was.
bool ItemSelectList::BindGrid(ScrollObject& scroll, LightweightGrid& grid, engine::UILabel* message)
{
    engine::UIScrollView* view = scroll.ScrollView.Get();
    engine::GameObject* node = scroll.NodeObject.Get();
    if (!view || !node) {
        return false;
    }
    grid.scrollView = view;
    grid.widget = grid.GetGameObject().GetComponent<engine::UIWidget>();
    grid.NonItemMessage = message;
    grid.SetNodeObject(node);
    // The template's own size becomes the cell size; a template without a widget leaves the grid's
    // cell size alone.
    if (const engine::UIWidget* size = node->GetComponent<engine::UIWidget>()) {
        grid.SetCellSize(size->Width(), size->Height());
    }
    // The template is a real object in the scene, so it is hidden to keep it from showing as an
    // extra row.
    node->SetActive(false);
    return true;
}

void ItemSelectList::BindPullDowns(Filter& filter, Sort& sort, const PullDowns& pulls,
                                   const std::function<void()>& reflesh)
{
    // Without types the filter still gets the single entry All, since it needs an initial type. A
    // list that is given must hold at least one type, because front() supplies the initial type
    // when filterInit is absent; the sort below follows the same rule.
    const std::vector<FilterType> filters = pulls.filterTypes.value_or(std::vector<FilterType>{FilterType::All});
    filter.Initialize(reflesh, nullptr, JoyPad::Popup::Create(pulls.filterPull, {}), filters,
                      pulls.filterInit.value_or(filters.front()));
    const std::vector<SortType> sorts = pulls.sortTypes.value_or(std::vector<SortType>{SortType::None});
    sort.Initialize(reflesh, JoyPad::Popup::Create(pulls.sortPull, {}), sorts, pulls.sortInit.value_or(sorts.front()));
    if (pulls.filterObject) {
        pulls.filterObject->SetActive(pulls.filterTypes.has_value());
    }
    if (pulls.sortObject) {
        pulls.sortObject->SetActive(pulls.sortTypes.has_value());
    }
    // The shared bar stays as long as either pull-down is in use: with sort types only, the
    // filter's holder hides but the bar remains.
    if (pulls.bar) {
        pulls.bar->SetActive(pulls.filterTypes.has_value() || pulls.sortTypes.has_value());
    }
}

// Builds a fresh vector each time and leaves it empty when there is no player. An empty test
// counts as a pass.
std::vector<ItemData> ItemSelectList::BagList(const Match& match, const Filter& filter, const Sort& sort)
{
    std::vector<ItemData> kept;
    if (const HumanData* player = WorldData::PlayerData()) {
        kept = player->FindBagItemList([&](const ItemData& item) {
            return (!match || match(item)) && item.IsExist() && item.Count() >= 1 && filter.ValidityCheck(item);
        });
    }
    // The stable sort keeps stacks that compare equal in the order the bag gave them, so rows do
    // not swap places between refreshes.
    std::stable_sort(kept.begin(), kept.end(),
                     [&sort](const ItemData& a, const ItemData& b) { return sort.SortCheck(a, b) < 0; });
    return kept;
}

bool ItemSelectList::Initialize(AbstractPanel* panel, Match test, std::optional<std::vector<FilterType>> filterTypes,
                                std::optional<std::vector<SortType>> sortTypes, SelectCallback selectCallback)
{
    // A missing test becomes one that accepts every item.
    match = test ? std::move(test) : Match([](const ItemData&) { return true; });
    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindowLabel();
    engine::UIPopupList* sortPull = SortPullDown();
    engine::UIPopupList* filterPull = FilterPullDown();
    engine::GameObject* filterObj = FilterObject();
    engine::GameObject* sortObj = SortObject();
    engine::GameObject* bar = SortAndFilterObject();
    ScrollObject* scroll = Scroll();
    // Every part is required. Returning here leaves initFlag unset on a first call, so createList
    // stays inactive.
    if (!grid || !micro || !sortPull || !filterPull || !filterObj || !sortObj || !bar || !scroll) {
        return false;
    }
    micro->SetText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    // Both heights are measured before BindPullDowns can hide the bar and before Resize changes
    // the scroll area.
    const float barHeight = engine::UIWidget::CalculateRelativeWidgetBounds(bar->GetTransform(), *bar, true).Size.y;
    engine::GameObject& scrollArea = scroll->GetGameObject();
    const float scrollHeight =
        engine::UIWidget::CalculateRelativeWidgetBounds(scrollArea.GetTransform(), scrollArea, true).Size.y;

    // The closures hold a reference that is checked on each call, so a pull-down or grid callback
    // that arrives after this component is gone does nothing.
    const engine::Ref<ItemSelectList> self(this);
    auto refresh = [self] {
        if (ItemSelectList* l = self.Get()) {
            l->createList();
        }
    };
    PullDowns pulls;
    pulls.filterPull = filterPull;
    pulls.filterTypes = std::move(filterTypes);
    pulls.sortPull = sortPull;
    pulls.sortTypes = std::move(sortTypes);
    pulls.filterObject = filterObj;
    pulls.sortObject = sortObj;
    pulls.bar = bar;
    BindPullDowns(filter, sort, pulls, refresh);
    // With both pull-downs hidden the list takes over the bar's room. A scroll height of 600 and a
    // bar of 80 give a new height of 680 and a local y of 40, half the growth. The check reads
    // pulls because the parameters were moved into it, and a moved-from optional still reports a
    // value.
    if (!pulls.filterTypes && !pulls.sortTypes) {
        scroll->Resize(static_cast<int>(scroll->ViewSize.x),
                       static_cast<int>(std::trunc(scrollHeight + barHeight)), scroll->BarWidth);
        GetTransform().SetLocalPosition({0, barHeight / 2.0f, 0});
    }
    BindGrid(*scroll, *grid, micro);
    grid->onInitializeItem = [self, panel, selectCallback](engine::GameObject* row, int index) {
        ItemSelectList* l = self.Get();
        ItemSelectListCell* cell = row ? row->GetComponent<ItemSelectListCell>() : nullptr;
        if (!l || !cell) {
            return;
        }
        // An index outside the current list gets the empty item, which makes the cell hide its
        // children.
        const bool inside = index >= 0 && static_cast<size_t>(index) < l->list.size();
        cell->Set(panel, inside ? l->list[static_cast<size_t>(index)] : ItemData::None(), l, selectCallback);
    };
    // Must be set before the call below, as createList returns at once without it.
    initFlag = true;
    createList();
    return true;
}

void ItemSelectList::createList()
{
    // The refresh action is handed out in BindPullDowns, before the grid is bound, so a refresh
    // during the first set-up has to be ignored.
    if (!initFlag) {
        return;
    }
    removeList();
    LightweightGrid* grid = Grid();
    const int previous = grid ? grid->Max() : 0;
    list = BagList(match, filter, sort);
    if (grid) {
        const int count = static_cast<int>(list.size());
        // The old count was read before the rebuild. Going from 12 stacks to 11 passes 0 as the
        // second argument, while 12 to 12 passes no value.
        grid->Set(count, count != previous ? std::optional<int>(0) : std::nullopt);
    }
}

// Runs before each rebuild and also from OnDestroy, so it accepts that the grid may not be found.
void ItemSelectList::removeList()
{
    if (LightweightGrid* grid = Grid()) {
        SceneObjectExtensions::DisableAndDestroyChildSceneObjects(&grid->GetGameObject(), true);
    }
}

} // namespace kingdom
