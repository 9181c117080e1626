// WeaponListPanel: the base of every weapon list (one attribute's weapons in a virtualised grid, narrowed, ordered and tapped); WeaponListCell: one row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/WeaponData.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIPopupList;
class UIToggle;
} // namespace engine

namespace kingdom {

class Filter;
class LightweightGrid;
class SlotPC;
class Sort;
class WeaponInfoDrawer;

class WeaponListPanel : public AbstractPanel {
public:
    WeaponListPanel();
    ~WeaponListPanel() override;

    std::string_view TypeName() const override { return "WeaponListPanel"; }
    // Fields: those of AbstractPanel and "lightweightGrid", "ScrollView", "Cell", "microWindowLabel",
    // "FilterPullDown", "SortPullDown", "CheckboxFavorite" (paths from the panel's object; all but the
    // grid may be absent).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Binds the pull-downs, the checkbox and the grid, then builds the list.
    void initialize() override;

    // ---- Virtual slots of the weapon lists ----
    // The filter and sort types a list starts with; each panel class keeps its own.
    virtual FilterType cacheFilterType() const { return baseFilterType; }
    virtual void SetCacheFilterType(FilterType type) { baseFilterType = type; }
    virtual SortType cacheSortType() const { return baseSortType; }
    virtual void SetCacheSortType(SortType type) { baseSortType = type; }
    virtual std::vector<FilterType> filterArray() const;
    // A row was tapped; the base does nothing.
    virtual void SelectCell(const WeaponData& data);
    // The rows to show before sorting: the user's weapons of the tab, not deleted, filtered.
    virtual std::vector<WeaponData> getWeaponList();

    // Moves the tab toggles; a new attribute becomes the tab (rebuilt when isReflesh) with "se_tab".
    void changeTab(WeaponAttribute attribute, bool isReflesh);
    void Tab1ButtonClick() { changeTab(WeaponAttribute::Slash, true); }
    void Tab2ButtonClick() { changeTab(WeaponAttribute::Blow, true); }
    void Tab3ButtonClick() { changeTab(WeaponAttribute::Shoot, true); }

    // The list's filter test and the favourites checkbox; unchanged without a filter or rows.
    std::vector<WeaponData> filtering(std::vector<WeaponData> weapons) const;
    // Rebuilds the rows (nothing before set-up unless forced); index is the row to show.
    void createList(bool force, int index);
    // A rebuild that keeps the scroll position.
    void RefleshCellList();
    // Re-filters the rows in place and redraws the visible ones, without sorting again.
    void RefleshCell();

    // Same weapon id, and both or neither default weapons.
    static bool WeaponDataEqu(const WeaponData& a, const WeaponData& b);

    const std::vector<WeaponData>& List() const { return list; }
    WeaponAttribute CurrentAttribute() const { return currentAttribute; }
    bool InitFlag() const { return initFlag; }
    SlotPC* slotPC() const { return slotPc; }
    void SetSlotPC(SlotPC* value) { slotPc = value; }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    engine::UIPopupList* FilterPullDown() const;
    engine::UIPopupList* SortPullDown() const;
    engine::UIToggle* CheckboxFavorite() const;
    Filter* GetFilter() const { return filter.get(); }
    Sort* GetSort() const { return sort.get(); }

    // Starts the class's chosen types over, as a new start of the program does.
    static void ResetClassState();

protected:
    template <class T>
    T* part(const std::string& path) const;
    // Fills one grid node with the row of that index, or the empty weapon past the end.
    void nodeSet(engine::GameObject* node, int index);

    std::vector<WeaponData> list;
    WeaponAttribute currentAttribute = WeaponAttribute::None;

private:
    std::string gridPath, scrollViewPath, cellPath, microWindowLabelPath;
    std::string filterPullDownPath, sortPullDownPath, checkboxFavoritePath;
    std::unique_ptr<Filter> filter;
    std::unique_ptr<Sort> sort;
    bool initFlag = false;
    SlotPC* slotPc = nullptr;

    static inline FilterType baseFilterType = FilterType::All;
    static inline SortType baseSortType = SortType::Weapon_AttackOrder;
};

class WeaponListCell : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "WeaponListCell"; }
    // Fields: "infoDrawer" (the object with the WeaponInfoDrawer), "nodeButton", "detailsButton"
    // (paths from the cell's object; each may be absent).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Fills the row; the empty weapon hides every child of the row.
    void Initialize(WeaponListPanel* parentPanel, const WeaponData& weapon);
    // "se_ok", then the list's SelectCell with the row's weapon.
    void nodeClick();
    // Opens the row's details panel unless one opened here is still open.
    void detailsButtonClick();

    const WeaponData& Data() const { return data; }
    WeaponInfoDrawer* InfoDrawer() const;
    engine::UIButton* NodeButton() const;
    engine::UIButton* DetailsButton() const;
    engine::GameObject* DetailsPanel() const { return detailsPanel.Get(); }

private:
    engine::GameObject* child(const std::string& path) const;

    std::string infoDrawerPath, nodeButtonPath, detailsButtonPath;
    engine::Ref<WeaponListPanel> parentPanel;
    WeaponData data;
    engine::Ref<engine::GameObject> detailsPanel;
};

} // namespace kingdom
