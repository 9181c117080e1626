// ItemPageListPanel: building one page, the page buttons and label.
#include "ui/screens/items_shops/items/ItemPageListPanel.h"

#include <algorithm>

#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"

namespace kingdom {

// Shows the base panel's item list one page at a time. createCellList takes the current list,
// sorts it, works out the last page, pulls pageNow back into range and fills cells from that
// page's slice, then brings the buttons and label into line. The page buttons move pageNow and ask
// for a refresh, while a pull-down change goes back to the first page before the base class
// handles it. pageNow and pageMax both count from zero, and the label adds one to each.
void ItemPageListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "NextPageButton", nextPageButtonPath);
    engine::Fields::Read(fields, "PrevPageButton", prevPageButtonPath);
    engine::Fields::Read(fields, "PageLabel", pageLabelPath);
}

bool ItemPageListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ItemPageListPanel> table{
        {"NextPageButtonClick", [](ItemPageListPanel& p, const std::any&) { p.NextPageButtonClick(); }},
        {"PrevPageButtonClick", [](ItemPageListPanel& p, const std::any&) { p.PrevPageButtonClick(); }},
    };
    // The panel's own button messages are tried first, and the base class sees a message only when
    // the table has no entry for it.
    return table.Dispatch(*this, name, argument) || ItemListPanel::HandleMessage(name, argument);
}

engine::UIButton* ItemPageListPanel::NextPageButton() const
{
    engine::GameObject* o = nextPageButtonPath.empty() ? nullptr : GetGameObject().FindChild(nextPageButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::UIButton* ItemPageListPanel::PrevPageButton() const
{
    engine::GameObject* o = prevPageButtonPath.empty() ? nullptr : GetGameObject().FindChild(prevPageButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::UILabel* ItemPageListPanel::PageLabel() const
{
    engine::GameObject* o = pageLabelPath.empty() ? nullptr : GetGameObject().FindChild(pageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void ItemPageListPanel::createCellList()
{
    std::optional<std::vector<ItemData>> list = getItemList();
    // The limit divides the list length below, so an override of cellLimit that returns zero or
    // less still counts as one cell.
    const int limit = std::max(1, cellLimit());
    int filled = 0;
    if (!list || list->empty()) {
        pageMax = 0;
    } else {
        // Sorting comes before the slice is cut, so the order runs on across pages instead of
        // within each one.
        if (SortPullDown()) {
            sortList(*list);
        }
        const int length = static_cast<int>(list->size());
        // Index of the last page: with a limit of 20, 20 items give 0, 21 give 1 and 41 give 2.
        pageMax = (length - 1) / limit;
    }
    // A list that shrank by several pages shows its last page, not an empty one.
    pageNow = std::clamp(pageNow, 0, pageMax);
    if (list) {
        const int length = static_cast<int>(list->size());
        for (int o = 0; o < limit && pageNow * limit + o < length; ++o) {
            // filled moves on only when a cell was obtained, so the cells in use stay numbered
            // without gaps even if an item gets none.
            if (engine::GameObject* cell = cellAt(filled)) {
                initializeCell(cell, (*list)[static_cast<size_t>(pageNow * limit + o)]);
                ++filled;
            }
        }
    }
    // Receives the number of cells in use: page index 2 of 41 items fills one cell and passes 1.
    removeOverCells(filled);
    updateNoCellLabel();
    updatePageButton();
}

void ItemPageListPanel::updatePageButton()
{
    // An empty list has pageMax 0, which disables both buttons and makes the label read "1/1".
    WidgetUtility::ButtonSetEnabled(NextPageButton(), pageMax >= 1 && pageNow < pageMax);
    WidgetUtility::ButtonSetEnabled(PrevPageButton(), pageMax >= 1 && pageNow > 0);
    if (engine::UILabel* label = PageLabel()) {
        label->SetText(StringExt::FormatText("{0}/{1}", {std::to_string(pageNow + 1), std::to_string(pageMax + 1)}));
    }
}

void ItemPageListPanel::NextPageButtonClick()
{
    playSE("se_ok");
    pageNow = std::clamp(pageNow + 1, 0, pageMax);
    RefleshCellList();
}

void ItemPageListPanel::PrevPageButtonClick()
{
    playSE("se_ok");
    pageNow = std::clamp(pageNow - 1, 0, pageMax);
    RefleshCellList();
}

void ItemPageListPanel::OnValueChangeTypePullDown()
{
    // The reset comes first, so a list rebuilt inside the base handler already starts at page
    // zero.
    PageClear();
    ItemListPanel::OnValueChangeTypePullDown();
}

void ItemPageListPanel::OnValueChangeSortPullDown()
{
    PageClear();
    ItemListPanel::OnValueChangeSortPullDown();
}

// The two flags must be set before the base initialize() runs, and the pull-downs are taken after
// it. The caller receives both references and the base's own are cleared, so from then on the
// caller's filter and sort hold them.
void ItemPageListPanel::initializeTakingPullDowns(engine::Ref<engine::UIPopupList>& filterPull,
                                                  engine::Ref<engine::UIPopupList>& sortPull)
{
    WidgetFilterPopupDisabe = true;
    WidgetSortPopupDisabe = true;
    ItemListPanel::initialize();
    filterPull = typePullDown;
    typePullDown = nullptr;
    sortPull = sortPullDown;
    sortPullDown = nullptr;
}

} // namespace kingdom
