// ItemListPanel: set-up, the type and order pull-downs, building the cells in place, selection and merging a change into a list of stacks.
#include "ui/screens/items_shops/items/ItemListPanel.h"

#include <algorithm>
#include <compare>

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/screens/items_shops/items/ItemListCell.h"

namespace kingdom {

namespace {

// The list turns a caller-owned vector of stacks into cells: it copies the stacks that pass the
// type filter, sorts the copy when there is an order pull-down, and fills cell objects by index,
// reusing those already built. Both pull-downs work by label text, which is mapped back to a flag
// or category by its position among the labels. A change there updates the stored value and then
// rebuilds the cells. Pull-downs have to be filled before the first build, as filter and order
// read those stored values.
int itemListOrder(auto a, auto b)
{
    const auto order = a <=> b;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Clears the pull-down, adds the labels and shows the first (which announces a change).
void fillItemListPullDown(engine::UIPopupList& pulldown, const std::vector<std::string>& labels)
{
    pulldown.Clear();
    pulldown.ResetValue();
    for (const std::string& label : labels) {
        pulldown.AddItem(label);
    }
    if (!labels.empty()) {
        pulldown.SetValue(labels.front());
    }
}

// The index of the label the pull-down shows, -1 without one.
int itemListPullDownIndex(const engine::UIPopupList* pulldown, const std::vector<std::string>& labels)
{
    if (!pulldown || !pulldown->Value()) {
        return -1;
    }
    // The match is by text, so if two labels were equal the first position would win.
    const auto found = std::find(labels.begin(), labels.end(), *pulldown->Value());
    return found != labels.end() ? static_cast<int>(found - labels.begin()) : -1;
}

std::vector<std::string> itemListTypeLabels(const std::vector<ItemSortFlags>& flags)
{
    std::vector<std::string> labels;
    for (ItemSortFlags f : flags) {
        // A flag without a label still adds an entry, because updateTypePullDownValue uses a
        // label's position as the index into the flags.
        labels.push_back(ItemSortFlagsExt::GetLabelText(f).value_or(""));
    }
    return labels;
}

// The order labels by category value, 0 to 3.
std::vector<std::string> itemListSortLabels()
{
    std::vector<std::string> labels;
    for (const EnumItem& e : KingdomEnumTable(ItemListPanel::SortPullDownCategory{})) {
        labels.push_back(SystemTextExt::Text(
            ItemListPanel::getSortPullDownText(static_cast<ItemListPanel::SortPullDownCategory>(e.value))));
    }
    return labels;
}

} // namespace

void ItemListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "TypePullDown", typePullDownPath);
    engine::Fields::Read(fields, "SortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "WidgetFilterPopupDisabe", WidgetFilterPopupDisabe);
    engine::Fields::Read(fields, "WidgetSortPopupDisabe", WidgetSortPopupDisabe);
}

bool ItemListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once and shared by all panels; a name it does not handle goes on to the
    // base class.
    static const engine::MessageTable<ItemListPanel> table{
        {"TypePullDownButtonClick", [](ItemListPanel& p, const std::any&) { p.TypePullDownButtonClick(); }},
        {"SortPullDownButtonClick", [](ItemListPanel& p, const std::any&) { p.SortPullDownButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UILabel* ItemListPanel::MessageLabel() const
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void ItemListPanel::Initialize(std::vector<ItemData>* list, std::optional<std::string> title,
                               std::optional<std::string> message, CloseDelegate closeDelegate)
{
    // The pointer is kept, not a copy, so the vector must outlive its use here, and later changes
    // to it appear at the next rebuild.
    itemList = list;
    SetCloseDelegate(std::move(closeDelegate));
    initialize();
    createCellList();
    setMessage(message.value_or(""));
    addCommonParts(title ? std::move(title) : SystemTextExt::Text(SystemText::TitleItemSelect), true, true);
}

void ItemListPanel::watchPullDown(engine::UIPopupList* pulldown, bool type)
{
    // The handler stays registered on the pull-down, so it holds Refs and checks them at each
    // change instead of relying on raw pointers.
    const engine::Ref<ItemListPanel> self(this);
    const engine::Ref<engine::UIPopupList> list(pulldown);
    pulldown->OnChange.emplace_back([self, list, type] {
        ItemListPanel* p = self.Get();
        // A pull-down handed to another owner (the bag's filter and sort) no longer speaks to the list.
        if (!p || !list || (type ? p->TypePullDown() : p->SortPullDown()) != list.Get()) {
            return;
        }
        if (type) {
            p->OnValueChangeTypePullDown();
        } else {
            p->OnValueChangeSortPullDown();
        }
    });
}

void ItemListPanel::initialize()
{
    // Lookup and registration happen only before the first set-up is complete; repeating them
    // would add a second handler and run each change twice.
    if (!IsInitialize()) {
        const auto find = [this](const std::string& path) -> engine::UIPopupList* {
            engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
            return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
        };
        typePullDown = find(typePullDownPath);
        sortPullDown = find(sortPullDownPath);
        // The handlers are attached before the pull-downs are filled, so the change announced by
        // the first fill reaches them and uses up the isFirstValueChange flags.
        if (typePullDown) {
            watchPullDown(typePullDown.Get(), true);
        }
        if (sortPullDown) {
            watchPullDown(sortPullDown.Get(), false);
        }
    }
    // With a Disabe flag set the pull-down is still found and watched, but it is not filled here
    // and its stored value stays as it was.
    if (!WidgetFilterPopupDisabe) {
        initializeTypePullDown();
    }
    if (!WidgetSortPopupDisabe) {
        initializeSortPullDown();
    }
    AbstractListPanel::initialize();
}

void ItemListPanel::setMessage(const std::string& message)
{
    if (engine::UILabel* label = MessageLabel()) {
        label->SetText(message);
    }
}

std::optional<std::vector<ItemData>> ItemListPanel::getItemList()
{
    // No list and an empty list differ: nullopt makes createCellList destroy the cells, while an
    // empty vector goes through the normal build with nothing to fill.
    if (!itemList) {
        return std::nullopt;
    }
    std::vector<ItemData> kept;
    for (const ItemData& item : *itemList) {
        if (typePullDownValue == ItemSortFlags::All || item.TestSortFlag(typePullDownValue)) {
            kept.push_back(item);
        }
    }
    return kept;
}

void ItemListPanel::fillPullDown(engine::UIPopupList& pulldown, const std::vector<std::string>& labels)
{
    fillItemListPullDown(pulldown, labels);
}

void ItemListPanel::sortList(std::vector<ItemData>& list) const
{
    // Stacks that compare as 0, such as two of the same id under a type order, keep their order
    // from the list. An override of pulldownSortFunc must stay a consistent ordering, as the sort
    // requires.
    std::stable_sort(list.begin(), list.end(),
                     [this](const ItemData& a, const ItemData& b) { return pulldownSortFunc(a, b) < 0; });
}

engine::GameObject* ItemListPanel::cellAt(int index)
{
    // Asking for the index just past the last cell is what makes the list grow by one.
    engine::GameObject* cell = getCell(index);
    return cell ? cell : createCell();
}

void ItemListPanel::createCellList()
{
    std::optional<std::vector<ItemData>> list = getItemList();
    if (!list) {
        destroyCellList();
    } else {
        if (SortPullDown()) {
            // Only the filtered copy is sorted, so the caller's vector keeps its own order.
            sortList(*list);
        }
        int filled = 0;
        for (const ItemData& item : *list) {
            // The index advances only when a cell was obtained, so the filled cells stay
            // contiguous from 0 and the count given to removeOverCells is exact. With 20 cells and
            // 5 stacks, cells 0 to 4 are refilled and the rest are surplus.
            if (engine::GameObject* cell = cellAt(filled)) {
                initializeCell(cell, item);
                ++filled;
            }
        }
        removeOverCells(filled);
    }
    updateNoCellLabel();
}

ItemListCell* ItemListPanel::initializeCell(engine::GameObject* cellObject, const ItemData& item)
{
    ItemListCell* cell = cellObject ? cellObject->GetComponent<ItemListCell>() : nullptr;
    if (cell) {
        cell->Initialize(this, item);
    }
    return cell;
}

std::vector<ItemListCell*> ItemListPanel::Cells() const
{
    std::vector<ItemListCell*> cells;
    for (int i = 0; i < CellCount(); ++i) {
        if (engine::GameObject* o = getCell(i)) {
            if (ItemListCell* cell = o->GetComponent<ItemListCell>()) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

void ItemListPanel::RefleshCellList()
{
    // The count is taken before the rebuild, since createCellList changes it; an equal count
    // leaves the scroll view as it is.
    const int before = CellCount();
    createCellList();
    if (CellCount() != before) {
        refleshScrollView();
    }
}

void ItemListPanel::SelectCell(ItemListCell* cell)
{
    // The cell is stored first because its mark asks IsSelected, which looks at the stored cell.
    // Null clears the selection.
    selectCell = cell;
    if (cell) {
        cell->UpdateSelectedMark();
    }
}

ItemData ItemListPanel::SelectItem() const
{
    // The stack is read from the cell at the time of the call, so when a rebuild refills that cell
    // the selection follows the cell object and not the former stack.
    const ItemListCell* cell = selectCell.Get();
    return cell ? cell->Item() : ItemData::None();
}

bool ItemListPanel::IsSelected(const ItemData& item) const
{
    // Only ids are compared, so the count does not matter and two stacks of one id are both
    // selected. The IsExist test keeps an empty item from matching the None that SelectItem gives
    // when nothing is chosen.
    return item.IsExist() && item.Id() == SelectItem().Id();
}

int32_t ItemListPanel::AddItemList(std::vector<ItemData>* list, uint32_t itemId, int32_t count)
{
    if (!list) {
        return 0;
    }
    const auto first = std::find_if(list->begin(), list->end(), [itemId](const ItemData& s) { return s.id == itemId; });
    ItemData stack;
    if (first != list->end()) {
        // Several stacks of one id become one holding all of them, so no piece is lost.
        int64_t sum = count;
        for (const ItemData& s : *list) {
            if (s.id == itemId) {
                sum += s.count;
            }
        }
        stack = ItemData(itemId, static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
        // The old stacks go before the result is judged, so taking 5 from a stack of 2 gives -3
        // and leaves no stack of that id.
        std::erase_if(*list, [itemId](const ItemData& s) { return s.id == itemId; });
    } else if (count > 0) {
        stack = ItemData(itemId, count);
    }
    // This also catches an id that was not in the list and either had nothing to add or is
    // unknown; the list is then unchanged.
    if (!stack.IsExist() || stack.count <= 0) {
        return 0;
    }
    list->push_back(stack);
    return stack.count;
}

int32_t ItemListPanel::countItem(uint32_t itemId) const
{
    if (!itemList) {
        return 0;
    }
    // Unlike AddItemList this does not sum: stacks of 2 and 7 of one id answer 2.
    const auto found =
        std::find_if(itemList->begin(), itemList->end(), [itemId](const ItemData& s) { return s.id == itemId; });
    return found != itemList->end() ? found->count : 0;
}

std::vector<ItemSortFlags> ItemListPanel::typeSortFlagArray() const
{
    std::vector<ItemSortFlags> flags;
    for (const EnumItem& e : KingdomEnumTable(ItemSortFlags{})) {
        flags.push_back(static_cast<ItemSortFlags>(e.value));
    }
    return flags;
}

void ItemListPanel::initializeTypePullDown()
{
    if (engine::UIPopupList* pulldown = TypePullDown()) {
        fillItemListPullDown(*pulldown, itemListTypeLabels(typeSortFlagArray()));
        // The value is read directly here because the handler ignores the first announced change.
        updateTypePullDownValue();
    }
}

void ItemListPanel::updateTypePullDownValue()
{
    // Labels and flags come from the same array, so an override of typeSortFlagArray keeps them in
    // step. A missing or unmatched label means All, which filters nothing.
    const std::vector<ItemSortFlags> flags = typeSortFlagArray();
    const int index = itemListPullDownIndex(TypePullDown(), itemListTypeLabels(flags));
    typePullDownValue = index >= 0 ? flags[static_cast<size_t>(index)] : ItemSortFlags::All;
}

void ItemListPanel::OnValueChangeTypePullDown()
{
    // The first change comes from filling the pull-down during set-up, so it must neither rebuild
    // the list nor play a sound.
    if (isFirstValueChangeTypePullDown) {
        isFirstValueChangeTypePullDown = false;
        return;
    }
    // The value is updated before the rebuild, as getItemList filters by it.
    updateTypePullDownValue();
    RefleshCellList();
    playSE("se_input");
}

SystemText ItemListPanel::getSortPullDownText(SortPullDownCategory category)
{
    switch (category) {
    case SortPullDownCategory::TypeDescending:
        return SystemText::TypeDescendingOrder;
    case SortPullDownCategory::CountAscending:
        return SystemText::CountAscendingOrder;
    case SortPullDownCategory::CountDescending:
        return SystemText::CountDescendingOrder;
    default:
        return SystemText::TypeAscendingOrder;
    }
}

void ItemListPanel::initializeSortPullDown()
{
    if (engine::UIPopupList* pulldown = SortPullDown()) {
        fillItemListPullDown(*pulldown, itemListSortLabels());
        updateSortPullDownValue();
    }
}

void ItemListPanel::updateSortPullDownValue()
{
    const int index = itemListPullDownIndex(SortPullDown(), itemListSortLabels());
    // The cast works because the labels are listed in category order from 0: the third label has
    // index 2, which is CountAscending. Without a match the order falls back to TypeAscending.
    sortPullDownValue = index >= 0 ? static_cast<SortPullDownCategory>(index) : SortPullDownCategory::TypeAscending;
}

void ItemListPanel::OnValueChangeSortPullDown()
{
    // This flag is separate from the type pull-down's, since each one announces its own first
    // fill.
    if (isFirstValueChangeSortPullDown) {
        isFirstValueChangeSortPullDown = false;
        return;
    }
    updateSortPullDownValue();
    RefleshCellList();
}

int ItemListPanel::pulldownSortFunc(const ItemData& a, const ItemData& b) const
{
    const bool descending = sortPullDownValue == SortPullDownCategory::TypeDescending ||
                            sortPullDownValue == SortPullDownCategory::CountDescending;
    const bool byType = sortPullDownValue == SortPullDownCategory::TypeAscending ||
                        sortPullDownValue == SortPullDownCategory::TypeDescending;
    // Comparing instead of subtracting keeps the sign right for counts far apart and for unsigned
    // ids.
    int order = byType ? itemListOrder(static_cast<int32_t>(a.Type()), static_cast<int32_t>(b.Type()))
                       : itemListOrder(a.Count(), b.Count());
    if (order == 0) {
        order = itemListOrder(a.Id(), b.Id());
    }
    // The id tie-break is negated too, so a descending order is the exact reverse: of ids 7200 and
    // 7201 with equal type, 7201 comes first.
    return descending ? -order : order;
}

void ItemListPanel::TypePullDownButtonClick() { playSE("se_node"); }

void ItemListPanel::SortPullDownButtonClick() { playSE("se_node"); }

} // namespace kingdom
