// SortType and FilterType: the orders and narrowing tests of the list screens, with the label of each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"

namespace kingdom {

// Defines two enums, one for list orders and one for narrowing tests, each from a single X list of
// name and number pairs handed to KINGDOM_ENUM. Each list macro is undefined right after use, so
// the enum is the only thing left of it. Two static helper classes turn a value into the text
// shown in a pull-down. They answer differently for a value outside the list: the order helper
// gives an empty text, the narrowing helper gives no value at all.
#define KINGDOM_SORT_TYPE(X)                                                                               \
    X(None, 0) X(Item_TypeAscending, 1) X(Item_TypeDescending, 2) X(Item_CountAscending, 3)                 \
    X(Item_CountDescending, 4) X(Item_NameAscending, 5) X(Item_NameDescending, 6) X(Item_RareAscending, 7)  \
    X(Item_RareDescending, 8) X(Item_RecentlyObtained, 9) X(Item_PriceAscending, 10)                        \
    X(Item_PriceDescending, 11) X(Weapon_AttackOrder, 12) X(Weapon_DefenseOrder, 13) X(Weapon_RareOrder, 14) \
    X(Weapon_LevelOrder, 15) X(Interior_AreaAscending, 16) X(Interior_AreaDescending, 17)                   \
    X(Interior_TypeAscending, 18) X(Interior_TypeDescending, 19) X(Interior_RecentlyObtained, 20)           \
    X(Skill_AttackDescending, 21) X(Skill_RareDescending, 22) X(Skill_LevelDescending, 23)                  \
    X(Item_RecordCategoryAscending, 24)
// Each entry states its own number, and the numbers run from 0 to 24 without a gap. A new order
// takes 25, which the tests at present use as a value outside the list, so they must move along
// with it.
KINGDOM_ENUM(SortType, int32_t, KINGDOM_SORT_TYPE)
#undef KINGDOM_SORT_TYPE

#define KINGDOM_FILTER_TYPE(X)                                                                              \
    X(All, 0) X(Costume_Costume, 1) X(Costume_Head, 2) X(Costume_Face, 3) X(Costume_Back, 4)                \
    X(Costume_Hip, 5) X(Costume_Adult, 6) X(Costume_Child, 7) X(Costume_Baby, 8) X(Costume_Imu, 9)          \
    X(Costume_Wedding, 10) X(Special_Battle, 11) X(Special_Material, 12) X(Special_Etc, 13)                 \
    X(Food_All, 14) X(Food_Appetizer, 15) X(Food_MainDish, 16) X(Food_ForeignCuisine, 17)                   \
    X(Food_Dessert, 18) X(Food_Etc, 19) X(Item_Seed, 20) X(Item_FishingBait, 21) X(Item_Food, 22)           \
    X(Item_Deliverables, 23) X(Item_Plant, 24) X(Item_Fish, 25) X(Item_Foodstuff, 26) X(Item_Foppery, 27)   \
    X(Item_Costume, 28) X(Item_Fitment, 29) X(Item_Excavation, 30) X(Item_Material, 31) X(Item_Gift, 32)    \
    X(Item_Interior, 33) X(Item_Etc, 34) X(Item_Anklet, 35) X(Item_Lunchbox, 36) X(Weapon_Slash, 37)        \
    X(Weapon_Blow, 38) X(Weapon_Shoot, 39) X(Achievement_Status, 40) X(Achievement_Friends, 41)             \
    X(Achievement_Earn, 42) X(Achievement_Make, 43) X(Achievement_Battle, 44) X(Achievement_Dungeon, 45)    \
    X(Achievement_Activity, 46) X(Weapon_Favorite, 47) X(Weapon_NotFavorite, 48) X(Weapon_TwoHand, 49)      \
    X(Weapon_DuelWield, 50) X(Weapon_OneHandAndShield, 51) X(Weapon_OneHand, 52)
KINGDOM_ENUM(FilterType, int32_t, KINGDOM_FILTER_TYPE)
#undef KINGDOM_FILTER_TYPE

class SortTypeExt {
public:
    // The text id of the type's label; None for None and values outside the list.
    static SystemText GetLabelTextId(SortType type);
    // The label; empty for None, values outside the list and a missing text.
    static std::string GetLabelText(SortType type);
};

// Labels are not unique keys: Item_Anklet and Item_Fitment give the same text, so a label alone
// can't tell which of the two was meant. Test the optional before dereferencing it.
class FilterTypeExt {
public:
    // The label; none for values outside the list.
    static std::optional<std::string> GetLabelText(FilterType type);
};

} // namespace kingdom
