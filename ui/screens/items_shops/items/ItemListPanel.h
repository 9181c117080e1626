// ItemListPanel: the base of every list of item stacks: one cell per stack, an optional type pull-down and order pull-down, the selected cell and the reuse of cell objects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace engine {
class GameObject;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class ItemListCell;

class ItemListPanel : public AbstractListPanel {
public:
#define KINGDOM_ITEM_LIST_SORT_CATEGORY(X) X(TypeAscending, 0) X(TypeDescending, 1) X(CountAscending, 2) X(CountDescending, 3)
    KINGDOM_ENUM_IN_CLASS(SortPullDownCategory, int32_t, KINGDOM_ITEM_LIST_SORT_CATEGORY)
#undef KINGDOM_ITEM_LIST_SORT_CATEGORY

    std::string_view TypeName() const override { return "ItemListPanel"; }
    // Fields: those of AbstractListPanel and "MessageLabel", "TypePullDown", "SortPullDown" (paths
    // from the panel's object), "WidgetFilterPopupDisabe", "WidgetSortPopupDisabe" (bools).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Keeps the list (shared with the caller) and the close callback, fills the pull-downs, builds
    // the cells, shows the message and adds the common parts (the item choice title when none).
    void Initialize(std::vector<ItemData>* list, std::optional<std::string> title, std::optional<std::string> message,
                    CloseDelegate closeDelegate);

    // Rebuilds the cells in place; the scroll view is laid out again only when their number changed.
    void RefleshCellList() override;

    // ---- Virtual slots of the item lists ----
    virtual bool IsSelected(const ItemData& item) const;
    virtual void setMessage(const std::string& message);
    // The stacks of the list that pass the type pull-down, or none without a list.
    virtual std::optional<std::vector<ItemData>> getItemList();
    virtual void SelectCell(ItemListCell* cell);
    virtual std::vector<ItemSortFlags> typeSortFlagArray() const;
    virtual void initializeTypePullDown();
    virtual void updateTypePullDownValue();
    virtual void OnValueChangeTypePullDown();
    virtual void initializeSortPullDown();
    virtual void updateSortPullDownValue();
    virtual void OnValueChangeSortPullDown();
    // Three-way: negative when a comes first.
    virtual int pulldownSortFunc(const ItemData& a, const ItemData& b) const;

    // Changes the list's stack of the item by count: the stacks of that id become one holding their
    // sum plus count, put at the end while it holds a piece of a known item (a missing stack is
    // made for a positive count). Its new count, or 0 when it is gone; 0 without a list.
    static int32_t AddItemList(std::vector<ItemData>* list, uint32_t itemId, int32_t count);
    static SystemText getSortPullDownText(SortPullDownCategory category);

    int32_t addItem(uint32_t itemId, int32_t count) { return AddItemList(itemList, itemId, count); }
    // The count of the first stack of that id, 0 when none.
    int32_t countItem(uint32_t itemId) const;
    ItemData SelectItem() const;
    ItemListCell* SelectedCell() const { return selectCell.Get(); }

    void TypePullDownButtonClick();
    void SortPullDownButtonClick();

    engine::UILabel* MessageLabel() const;
    engine::UIPopupList* TypePullDown() const { return typePullDown.Get(); }
    engine::UIPopupList* SortPullDown() const { return sortPullDown.Get(); }
    ItemSortFlags TypePullDownValue() const { return typePullDownValue; }
    SortPullDownCategory SortPullDownValue() const { return sortPullDownValue; }
    std::vector<ItemData>* ItemList() const { return itemList; }
    // The cell objects as built, in order.
    std::vector<ItemListCell*> Cells() const;

    bool WidgetFilterPopupDisabe = false;
    bool WidgetSortPopupDisabe = false;

protected:
    void initialize() override;
    void createCellList() override;
    ItemListCell* initializeCell(engine::GameObject* cellObject, const ItemData& item);
    // The i-th cell object, made from the template when missing.
    engine::GameObject* cellAt(int index);
    void sortList(std::vector<ItemData>& list) const;
    // Clears the pull-down, adds the labels and shows the first (which announces a change).
    static void fillPullDown(engine::UIPopupList& pulldown, const std::vector<std::string>& labels);

    std::vector<ItemData>* itemList = nullptr;
    engine::Ref<engine::UIPopupList> typePullDown;
    engine::Ref<engine::UIPopupList> sortPullDown;

private:
    void watchPullDown(engine::UIPopupList* pulldown, bool type);

    std::string messageLabelPath, typePullDownPath, sortPullDownPath;
    engine::Ref<ItemListCell> selectCell;
    ItemSortFlags typePullDownValue = ItemSortFlags::All;
    bool isFirstValueChangeTypePullDown = true;
    SortPullDownCategory sortPullDownValue = SortPullDownCategory::TypeAscending;
    bool isFirstValueChangeSortPullDown = true;
};

} // namespace kingdom
