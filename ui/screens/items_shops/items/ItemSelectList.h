// ItemSelectList: the item picker as a part of another panel: the bag stacks that pass a test, with filter and sort pull-downs, in a virtualised grid.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "platform/engine/Component.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/lists/SortType.h"

namespace engine {
class GameObject;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class AbstractPanel;
class LightweightGrid;
class ScrollObject;

class ItemSelectList : public engine::Component {
public:
    using Match = std::function<bool(const ItemData&)>;
    using SelectCallback = std::function<void(const ItemData&)>;

    std::string_view TypeName() const override { return "ItemSelectList"; }
    // Fields (paths from the component's object): "lightweightGrid", "microWindowLabel",
    // "filterPullDown", "sortPullDown", "filterObject", "sortObject", "sortAndFilterObject",
    // "scrollObject".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // False when a part is missing (nothing else happens); no types hide that pull-down, and with
    // neither the scroll area takes the bar's height.
    bool Initialize(AbstractPanel* panel, Match match, std::optional<std::vector<FilterType>> filterTypes,
                    std::optional<std::vector<SortType>> sortTypes, SelectCallback selectCallback);
    void createList();
    void removeList();

    // The grid under a scroll object made ready for rows: its view, its sizing widget, the empty-list
    // label and the row template (hidden); false without a view or a template.
    static bool BindGrid(ScrollObject& scroll, LightweightGrid& grid, engine::UILabel* message);
    // What a list's filter and sort pull-downs are bound with. No types: that pull-down offers its
    // plain entry only and its holder hides (the bar too when both are missing); no initial type:
    // the first allowed one.
    struct PullDowns {
        engine::UIPopupList* filterPull = nullptr;
        std::optional<std::vector<FilterType>> filterTypes;
        std::optional<FilterType> filterInit;
        engine::UIPopupList* sortPull = nullptr;
        std::optional<std::vector<SortType>> sortTypes;
        std::optional<SortType> sortInit;
        engine::GameObject* filterObject = nullptr;
        engine::GameObject* sortObject = nullptr;
        engine::GameObject* bar = nullptr;
    };
    // Binds the filter and the sort to their pull-downs with one refresh action.
    static void BindPullDowns(Filter& filter, Sort& sort, const PullDowns& pulls, const std::function<void()>& reflesh);
    // The bag stacks of the player that the test, a count of one or more and the filter pass, in
    // the sort's order.
    static std::vector<ItemData> BagList(const Match& match, const Filter& filter, const Sort& sort);

    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    engine::UIPopupList* FilterPullDown() const;
    engine::UIPopupList* SortPullDown() const;
    engine::GameObject* FilterObject() const;
    engine::GameObject* SortObject() const;
    engine::GameObject* SortAndFilterObject() const;
    ScrollObject* Scroll() const;
    const std::vector<ItemData>& List() const { return list; }
    const Filter& FilterControl() const { return filter; }
    const Sort& SortControl() const { return sort; }

protected:
    void OnDestroy() override { removeList(); }

private:
    engine::GameObject* child(const std::string& path) const;

    std::string gridPath, microWindowLabelPath, filterPullDownPath, sortPullDownPath, filterObjectPath, sortObjectPath,
        sortAndFilterObjectPath, scrollObjectPath;
    Match match;
    std::vector<ItemData> list;
    Filter filter;
    Sort sort;
    bool initFlag = false;
};

} // namespace kingdom
