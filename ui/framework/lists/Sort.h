// Sort: the order pull-down of a list screen: its entries, the current order and the comparisons of items, weapons, placed pieces and skills.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "economy/DropData.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/SortType.h"

namespace kingdom {

class ItemData;
class SkillData;
class WeaponData;

class Sort {
public:
    Sort() = default;
    Sort(const Sort&) = delete;
    Sort& operator=(const Sort&) = delete;
    ~Sort() { Destroy(); }

    // Binds the pull-down to the allowed orders and selects initType (else the first placed);
    // nothing without a pull-down or refresh action.
    void Initialize(std::function<void()> reflesh, JoyPad::Popup* pulldown, std::span<const SortType> useSort,
                    SortType initType);
    // The action of every entry: a new current order plays "se_input" (once bound) and refreshes.
    void setSort(SortType type);
    // Selects the entry labelled like the type; nothing when there is none.
    void SetSortType(SortType type);
    SortType GetSortType() const { return sortType; }
    void Open();
    void Destroy();

    // Three-way comparisons, negative when the first comes first.
    static int SortCheck(SortType type, const ItemData& a, const ItemData& b);
    int SortCheck(const ItemData& a, const ItemData& b) const { return SortCheck(sortType, a, b); }
    int SortCheck(const WeaponData& x, const WeaponData& y) const;
    // The default weapon last, then the key when it decides, then the larger id first.
    static int weaponSortCheck(const WeaponData& x, const WeaponData& y,
                               const std::function<int(const WeaponData&, const WeaponData&)>& key);
    int SortCheck(const DropData::DropInfo& x, const DropData::DropInfo& y) const;
    int SortCheck(const SkillData& x, const SkillData& y) const;

    static std::vector<SortType> ItemSortArray();
    static std::vector<SortType> CostumeSortArray();
    static std::vector<SortType> CostumeChangeSortArray() { return CostumeSortArray(); }
    static std::vector<SortType> ItemSelectSortArray();
    static std::vector<SortType> FishingSortArray() { return ItemSelectSortArray(); }
    static std::vector<SortType> BazaarSortArray() { return ItemSelectSortArray(); }
    static std::vector<SortType> FoodSortArray() { return ItemSelectSortArray(); }
    static std::vector<SortType> ChargesItemSortArray() { return ItemSelectSortArray(); }
    static std::vector<SortType> SpecialItemSortArray() { return ItemSelectSortArray(); }
    static std::vector<SortType> DeliverySortArray() { return ItemSelectSortArray(); }
    static std::vector<SortType> ShopSaleSortArray() { return ItemSelectSortArray(); }
    static std::vector<SortType> ItemToAmberSortArray() { return ItemSelectSortArray(); }
    static std::vector<SortType> InteriorSortArray() { return ItemSelectSortArray(); }
    static std::vector<SortType> WeaponSortArray();

private:
    engine::Ref<JoyPad::Popup> sortPullDown;
    SortType sortType = SortType::None;
    std::function<void()> reflesh;
    bool initFlag = false;
};

} // namespace kingdom
