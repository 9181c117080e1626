// Filter: the narrowing pull-down of a list screen: its entries, the current test and the tests of items, weapons and achievements.
#pragma once

#include <any>
#include <functional>
#include <span>
#include <vector>

#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/SortType.h"
#include "world/AchievementData.h"

namespace kingdom {

class ItemData;
class WeaponData;

class Filter {
public:
    // The screen's own test for All, given the element.
    using AllCallback = std::function<bool(const std::any&)>;

    Filter() = default;
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;
    ~Filter() { Destroy(); }

    // Binds the pull-down to the allowed tests never placed before and selects initType (else
    // the first placed); nothing without a pull-down or refresh action.
    void Initialize(std::function<void()> reflesh, AllCallback filterAllCallback, JoyPad::Popup* pulldown,
                    std::span<const FilterType> useFilter, FilterType initType);
    void setFilter(FilterType type);
    void SetFilterType(FilterType type);
    FilterType GetFilterType() const { return filterType; }
    void Open();
    void Destroy();

    bool ValidityCheck(const ItemData& item, FilterType fType) const;
    bool ValidityCheck(const ItemData& item) const { return ValidityCheck(item, filterType); }
    bool ValidityCheck(const WeaponData& weapon, FilterType fType) const;
    bool ValidityCheck(const WeaponData& weapon) const { return ValidityCheck(weapon, filterType); }
    bool ValidityCheck(AchievementData::Kind achievement, FilterType fType) const;
    bool ValidityCheck(AchievementData::Kind achievement) const { return ValidityCheck(achievement, filterType); }

    // The element passes one of the placed tests other than All.
    bool AllListCheck(const ItemData& item) const;
    bool AllListCheck(const WeaponData& weapon) const;
    bool AllListCheck(AchievementData::Kind achievement) const;

    const std::vector<FilterType>& UniqList() const { return uniqList; }

    static std::vector<FilterType> ItemBagFilterArray();
    static std::vector<FilterType> InteriorFilterArray();
    static std::vector<FilterType> CostumeFilterArray();
    static std::vector<FilterType> CostumeChangeFilterArray();
    static std::vector<FilterType> FishingFilterArray();
    static std::vector<FilterType> BazaarFilterArray();
    static std::vector<FilterType> ChargesItemFilterArray() { return BazaarFilterArray(); }
    static std::vector<FilterType> FoodFilterArray();
    static std::vector<FilterType> SpecialFilterArray();
    static std::vector<FilterType> DeliveryFilterArray();
    static std::vector<FilterType> ShopSaleFilterArray() { return DeliveryFilterArray(); }
    static std::vector<FilterType> ItemToAmberFilterArray() { return DeliveryFilterArray(); }

private:
    bool allTest(const std::any& element) const { return !filterAllCallback || filterAllCallback(element); }
    template <class T>
    bool anyPlaced(const T& element) const;

    engine::Ref<JoyPad::Popup> filterPullDown;
    FilterType filterType = FilterType::All;
    std::function<void()> reflesh;
    bool initFlag = false;
    std::vector<FilterType> uniqList;
    AllCallback filterAllCallback;
};

} // namespace kingdom
