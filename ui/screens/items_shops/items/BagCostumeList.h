// BagCostumeList: the bag's costume tab: the costumes and worn-place accessories of the bag in a virtualised grid with their own filter and sort.
#pragma once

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

class ItemBagPanel;
class LightweightGrid;
class ScrollObject;
class ScrollSkipButton;

class BagCostumeList : public engine::Component {
public:
    std::string_view TypeName() const override { return "BagCostumeList"; }
    // Fields (paths from the list's object): "lightweightGrid", "microWindowLabel", "filterPullDown",
    // "sortPullDown", "SkipButton", "scrollObject"; "itemBagPanel" (a path from the list's object to
    // the bag's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Sets the tab up once, when its object is active and every part is there.
    void initialize();
    void Reflesh();
    // Rebuilds the rows; the same number of rows keeps the scroll position.
    void createList();
    void filterOrSortChangeReflesh() { Reflesh(); }

    bool InitFlag() const { return initFlag; }
    const std::vector<ItemData>& List() const { return list; }
    const Filter& FilterControl() const { return filter; }
    const Sort& SortControl() const { return sort; }
    LightweightGrid* Grid() const;
    ItemBagPanel* BagPanel() const;

    // The filter and sort the next costume tab starts with, as a new start of the program has them.
    static void ResetClassState();

protected:
    void Start() override { initialize(); }
    void OnEnable() override;
    void OnDestroy() override;

private:
    template <class T>
    T* part(const std::string& path) const;
    void nodeSet(engine::GameObject* node, int index);

    std::string gridPath, microWindowLabelPath, filterPullDownPath, sortPullDownPath, skipButtonPath, scrollObjectPath,
        itemBagPanelPath;
    std::vector<ItemData> list;
    bool listMade = false;
    Filter filter;
    Sort sort;
    bool initFlag = false;

    static inline FilterType saveFilterPullDownValue = FilterType::All;
    static inline SortType saveSortPullDownValue = SortType::None;
};

} // namespace kingdom
