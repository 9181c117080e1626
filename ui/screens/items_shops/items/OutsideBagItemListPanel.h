// OutsideBagItemListPanel: the list inside a screen that shows the items the player holds outside the bag, with filter and sort pull-downs remembered for the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class LightweightGrid;
class ScrollObject;

class OutsideBagItemListPanel : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "OutsideBagItemListPanel"; }
    // Fields (paths from the widget): "lightweightGrid", "scrollObject", "microWindowLabel",
    // "filterPullDown", "sortPullDown".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Builds the list once, the first time the widget is active: the pull-downs start from the
    // choices kept from the last list of the run, and the player's items held outside the bag are read now.
    void initialize();
    void createList();
    void reflesh();
    void filterOrSortChangeReflesh();
    // The item's details, under the title the game gives such items.
    void selectCell(const ItemData& item);

    // A bag stack that belongs in this list: it exists with a count of 1 or more, its attribute is
    // not Bag, and it is no friend-list or warp-area slot.
    static bool IsOutsideBagItem(const ItemData& item);

    const std::optional<std::vector<ItemData>>& BaseList() const { return baseList; }
    const std::optional<std::vector<ItemData>>& List() const { return list; }
    const Filter& FilterControl() const { return filter; }
    const Sort& SortControl() const { return sort; }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    engine::UIPopupList* FilterPullDown() const;
    engine::UIPopupList* SortPullDown() const;

    // The choices kept for the next list of the run.
    static FilterType SavedFilterType() { return saveFilterPullDownValue; }
    static SortType SavedSortType() { return saveSortPullDownValue; }
    // Back to the start of a run.
    static void ResetSavedPullDownValues();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    ScrollObject* scroll() const;

    std::string gridPath, scrollObjectPath, microWindowLabelPath, filterPullDownPath, sortPullDownPath;
    std::optional<std::vector<ItemData>> baseList;
    std::optional<std::vector<ItemData>> list;
    Filter filter;
    Sort sort;
    bool initFlag = false;

    static FilterType saveFilterPullDownValue;
    static SortType saveSortPullDownValue;
};

} // namespace kingdom
