// SortTypeExt and FilterTypeExt: the label of each order and narrowing test.
#include "ui/framework/lists/SortType.h"

#include "battle/WeaponAttributeExt.h"
#include "battle/WeaponData.h"
#include "core/resources/SystemTextExt.h"
#include "master/MasterItem.h"

namespace kingdom {

// Turns an order or a filter into the text of its pull-down entry. An order is first mapped to a
// system text id, which GetLabelText then looks up; a filter goes straight to its text, taken from
// the system texts, the item sort flags or the weapon attribute names. Several values share one
// label on purpose of the switch cases, so a label does not always lead back to a single value. An
// order without a label gives an empty string, a filter without one gives no value.
SystemText SortTypeExt::GetLabelTextId(SortType type)
{
    switch (type) {
    // Items and placed pieces share these labels. Sort::SetSortType finds entries by label, so two
    // types with one label could not be told apart within the same pull-down.
    case SortType::Item_TypeAscending:
    case SortType::Interior_TypeAscending:
        return SystemText::TypeAscendingOrder;
    case SortType::Item_TypeDescending:
    case SortType::Interior_TypeDescending:
        return SystemText::TypeDescendingOrder;
    case SortType::Item_CountAscending: return SystemText::CountAscendingOrder;
    case SortType::Item_CountDescending: return SystemText::CountDescendingOrder;
    case SortType::Item_NameAscending: return SystemText::SortNameAscending;
    case SortType::Item_NameDescending: return SystemText::SortNameDescending;
    case SortType::Item_RareAscending: return SystemText::SortRareAscending;
    case SortType::Item_RareDescending: return SystemText::SortRareDescending;
    case SortType::Item_RecentlyObtained:
    case SortType::Interior_RecentlyObtained:
        return SystemText::RecentlyObtained;
    // The ascending price order is labelled by its low prices and the descending one by its high
    // prices, matching which end comes first in Sort.
    case SortType::Item_PriceAscending: return SystemText::LowPriceOrder;
    case SortType::Item_PriceDescending: return SystemText::HighPriceOrder;
    case SortType::Weapon_AttackOrder:
    // Skills share the weapons' attack label, although Sort compares skills by their truncated
    // effect value and weapons by power.
    case SortType::Skill_AttackDescending:
        return SystemText::AttackOrder;
    case SortType::Weapon_DefenseOrder: return SystemText::DefenseOrder;
    case SortType::Weapon_RareOrder:
    // The skill and weapon orders under this label both put the higher rarity first, so one text
    // fits both.
    case SortType::Skill_RareDescending:
        return SystemText::RareOrder;
    case SortType::Weapon_LevelOrder:
    case SortType::Skill_LevelDescending:
        return SystemText::LevelOrder;
    case SortType::Interior_AreaAscending: return SystemText::AreaAscendingOrder;
    case SortType::Interior_AreaDescending: return SystemText::AreaDescendingOrder;
    case SortType::Item_RecordCategoryAscending: return SystemText::SortCategory;
    // None and any order not listed end here. A new order needs a case above, or its entry has an
    // empty label.
    default: return SystemText::None;
    }
}

std::string SortTypeExt::GetLabelText(SortType type)
{
    const SystemText id = GetLabelTextId(type);
    // None is caught before the lookup and gives an empty string. A text that cannot be found
    // gives the same result, so a caller cannot tell the two cases apart.
    return id == SystemText::None ? std::string() : SystemTextExt::GetText(id).value_or("");
}

namespace {

// Item filters borrow the label of the matching item flag, so a change to a flag's text also
// changes the filter's entry. An absent label is passed on as no value.
std::optional<std::string> sortFlag(ItemSortFlags flag) { return ItemSortFlagsExt::GetLabelText(flag); }

} // namespace

std::optional<std::string> FilterTypeExt::GetLabelText(FilterType type)
{
    using F = FilterType;
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a filter added without a label.
    switch (type) {
    case F::All:
    // The general and the food "all" filters share one text.
    case F::Food_All:
        return SystemTextExt::GetText(SystemText::All);
    case F::Costume_Costume: return SystemTextExt::GetText(SystemText::Costume);
    case F::Costume_Head: return SystemTextExt::GetText(SystemText::TypeCostumeHead);
    case F::Costume_Face: return SystemTextExt::GetText(SystemText::TypeCostumeFace);
    case F::Costume_Back: return SystemTextExt::GetText(SystemText::TypeCostumeBack);
    case F::Costume_Hip: return SystemTextExt::GetText(SystemText::TypeCostumeHip);
    case F::Costume_Adult: return SystemTextExt::GetText(SystemText::TypeCostumeAdult);
    case F::Costume_Child: return SystemTextExt::GetText(SystemText::TypeCostumeChild);
    case F::Costume_Baby: return SystemTextExt::GetText(SystemText::TypeCostumeBaby);
    case F::Costume_Imu: return SystemTextExt::GetText(SystemText::TypeCostumeImu);
    case F::Costume_Wedding: return SystemTextExt::GetText(SystemText::WeddingOutfit);
    case F::Special_Battle: return SystemTextExt::GetText(SystemText::Battle);
    case F::Special_Material: return SystemTextExt::GetText(SystemText::Material);
    // The special and food remainders share this text, while Item_Etc further down takes its label
    // from the item flags.
    case F::Special_Etc:
    case F::Food_Etc:
        return SystemTextExt::GetText(SystemText::Etc);
    // The four dish filters use the kitchen tab texts 1 to 4 in order, so a change to one of those
    // texts shows here too.
    case F::Food_Appetizer: return SystemTextExt::GetText(SystemText::KitchenTab1);
    case F::Food_MainDish: return SystemTextExt::GetText(SystemText::KitchenTab2);
    case F::Food_ForeignCuisine: return SystemTextExt::GetText(SystemText::KitchenTab3);
    case F::Food_Dessert: return SystemTextExt::GetText(SystemText::KitchenTab4);
    case F::Item_Seed: return sortFlag(ItemSortFlags::Seed);
    case F::Item_FishingBait: return sortFlag(ItemSortFlags::FishingBait);
    case F::Item_Food: return sortFlag(ItemSortFlags::Food);
    case F::Item_Deliverables: return sortFlag(ItemSortFlags::Deliverables);
    case F::Item_Plant: return sortFlag(ItemSortFlags::Plant);
    case F::Item_Fish: return sortFlag(ItemSortFlags::Fish);
    case F::Item_Foodstuff: return sortFlag(ItemSortFlags::Foodstuff);
    case F::Item_Foppery: return sortFlag(ItemSortFlags::Foppery);
    case F::Item_Costume: return sortFlag(ItemSortFlags::Costume);
    case F::Item_Fitment:
    // Anklets have no flag label of their own here and appear under the fitment one.
    case F::Item_Anklet:
        return sortFlag(ItemSortFlags::Fitment);
    case F::Item_Excavation: return sortFlag(ItemSortFlags::Excavation);
    case F::Item_Material: return sortFlag(ItemSortFlags::Material);
    case F::Item_Gift: return sortFlag(ItemSortFlags::Gift);
    case F::Item_Interior: return sortFlag(ItemSortFlags::Interior);
    case F::Item_Etc: return sortFlag(ItemSortFlags::Etc);
    // The one Item_ filter whose label is a system text and not an item flag's.
    case F::Item_Lunchbox: return SystemTextExt::GetText(SystemText::Lunchbox);
    // The three attack kinds take the attribute's own name; the other weapon filters, for
    // favourites and for the way a weapon is held, use system texts.
    case F::Weapon_Slash: return WeaponAttributeExt::GetName(WeaponAttribute::Slash);
    case F::Weapon_Blow: return WeaponAttributeExt::GetName(WeaponAttribute::Blow);
    case F::Weapon_Shoot: return WeaponAttributeExt::GetName(WeaponAttribute::Shoot);
    case F::Achievement_Status: return SystemTextExt::GetText(SystemText::AchievementSortStatus);
    case F::Achievement_Friends: return SystemTextExt::GetText(SystemText::AchievementSortFriends);
    case F::Achievement_Earn: return SystemTextExt::GetText(SystemText::AchievementSortEarn);
    case F::Achievement_Make: return SystemTextExt::GetText(SystemText::AchievementSortMake);
    case F::Achievement_Battle: return SystemTextExt::GetText(SystemText::AchievementSortBattle);
    case F::Achievement_Dungeon: return SystemTextExt::GetText(SystemText::AchievementSortDungeon);
    case F::Achievement_Activity: return SystemTextExt::GetText(SystemText::AchievementSortActivity);
    case F::Weapon_Favorite: return SystemTextExt::GetText(SystemText::Favorite);
    case F::Weapon_NotFavorite: return SystemTextExt::GetText(SystemText::NotMyFavorite);
    case F::Weapon_TwoHand: return SystemTextExt::GetText(SystemText::WeaponTwoHand);
    case F::Weapon_DuelWield: return SystemTextExt::GetText(SystemText::WeaponDuelWield);
    case F::Weapon_OneHandAndShield: return SystemTextExt::GetText(SystemText::WeaponOneHandAndShield);
    case F::Weapon_OneHand: return SystemTextExt::GetText(SystemText::WeaponOneHand);
    }
    // Reached only by a value that matches no case. The lookups above can also return no value, so
    // a caller has to handle that for listed filters too.
    return std::nullopt;
}

} // namespace kingdom
