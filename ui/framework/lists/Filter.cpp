// Filter: binding the narrowing pull-down, and the item, weapon and achievement tests.
#include "ui/framework/lists/Filter.h"

#include "battle/WeaponData.h"
#include "economy/ItemData.h"
#include "master/MasterCostume.h"
#include "master/MasterWeapon.h"
#include "people/looks/CostumeData.h"
#include "ui/framework/lists/PullDownBinding.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Decides which items, weapons and achievements pass a chosen filter type, and ties that choice to
// a pull-down. Initialize has the entries placed into uniqList and selects one of them; later
// picks come back through setFilter. The ValidityCheck overloads test one element against one
// type, by default the current filterType, while AllListCheck asks whether any type in uniqList
// other than All accepts it. The static arrays supply the entry lists that screens pass to
// Initialize.
enum class SpecialCategory { Battle, Material, Etc };

// Types not named here fall to Etc, so a newly added ItemType shows under Special_Etc until it
// gets a case.
SpecialCategory specialCategory(ItemType type)
{
    switch (type) {
    case ItemType::Amulet:
    case ItemType::EnemyAvoid:
    case ItemType::TrapAvoid:
    case ItemType::StatusBoost:
    case ItemType::ExpBoost:
    case ItemType::Rewind:
    case ItemType::Trap:
    case ItemType::Annihilation:
    case ItemType::Regenerate:
        return SpecialCategory::Battle;
    case ItemType::Materials:
    case ItemType::Mature:
    case ItemType::Powerup:
    case ItemType::Weapon:
        return SpecialCategory::Material;
    default:
        return SpecialCategory::Etc;
    }
}

// The sort flag a plain item test stands for; All for the other tests.
ItemSortFlags sortFlagOf(FilterType type)
{
    // Relies on the types from Item_Seed to Item_Etc being consecutive and in the bit order of
    // ItemSortFlags: the type two places after Item_Seed gives 1 << 2 = 4.
    const auto v = static_cast<int32_t>(type);
    const auto first = static_cast<int32_t>(FilterType::Item_Seed);
    const auto last = static_cast<int32_t>(FilterType::Item_Etc);
    return v >= first && v <= last ? static_cast<ItemSortFlags>(1 << (v - first)) : ItemSortFlags::All;
}

// Both ends are included, and the result is empty when first lies after last. It walks numeric
// values, so an enumerator inserted between the ends joins the lists built from it.
std::vector<FilterType> range(FilterType first, FilterType last)
{
    std::vector<FilterType> out;
    for (auto v = static_cast<int32_t>(first); v <= static_cast<int32_t>(last); ++v) {
        out.push_back(static_cast<FilterType>(v));
    }
    return out;
}

} // namespace

void Filter::Initialize(std::function<void()> refleshAction, AllCallback allCallback, JoyPad::Popup* pulldown,
                        std::span<const FilterType> useFilter, FilterType initType)
{
    if (!pulldown || !refleshAction) {
        return;
    }
    filterPullDown = pulldown;
    reflesh = std::move(refleshAction);
    filterAllCallback = std::move(allCallback);
    // The pick callback holds a raw this, so it is valid only while this Filter lives. A type
    // without label text is given an empty label.
    const FilterType first = PullDownBinding::Place<FilterType>(
        *pulldown, useFilter, uniqList, initType,
        [](FilterType t) { return FilterTypeExt::GetLabelText(t).value_or(""); }, [this](FilterType t) { setFilter(t); });
    // Needs filterPullDown to be set already. initFlag is still false here, so a pick fired by
    // this first selection reaches Pick with the flag down and can be told from a later one.
    SetFilterType(first);
    initFlag = true;
}

void Filter::setFilter(FilterType type) { PullDownBinding::Pick(type, filterType, initFlag, reflesh); }

void Filter::SetFilterType(FilterType type)
{
    JoyPad::Popup* pulldown = filterPullDown.Get();
    // SetIndex refuses an empty label or one that is not on the list, and filterType then keeps
    // its value, so the current test does not drift from the shown entry. If the shown value
    // changes, the entry's action runs inside this call, before the assignment below.
    if (pulldown && pulldown->SetIndex(FilterTypeExt::GetLabelText(type).value_or(""))) {
        filterType = type;
    }
}

void Filter::Open()
{
    if (JoyPad::Popup* pulldown = filterPullDown.Get()) {
        pulldown->Open();
    }
    // Sounds whether or not a pull-down is bound.
    AbstractWidget::playSE("se_node");
}

void Filter::Destroy()
{
    // uniqList, filterType and the All callback stay, so the tests still answer afterwards. The
    // destructor calls this too; a second run finds both members already empty.
    reflesh = nullptr;
    filterPullDown.Reset();
}

bool Filter::ValidityCheck(const ItemData& item, FilterType fType) const
{
    using F = FilterType;
    const bool exists = item.IsExist();
    switch (fType) {
    // Does not look at exists: without a screen callback even an empty item passes All, whereas
    // AllListCheck rejects it.
    case F::All: return allTest(item);
    case F::Costume_Costume: return exists && item.IsCostume();
    case F::Costume_Head: return exists && item.IsHead();
    case F::Costume_Face: return exists && item.IsGlass();
    case F::Costume_Back: return exists && item.IsShoulder();
    case F::Costume_Hip: return exists && item.IsHip();
    // The age tests narrow IsCostume, so a head or hip piece that is not a costume fails them
    // whatever its age marks.
    case F::Costume_Adult: return exists && item.IsCostume() && item.IsAdult();
    case F::Costume_Child: return exists && item.IsCostume() && item.IsChild();
    case F::Costume_Baby: return exists && item.IsCostume() && item.IsBaby();
    case F::Costume_Imu: return exists && item.IsCostume() && item.IsImuOnly();
    case F::Costume_Wedding: {
        if (!item.IsCostume()) {
            return false;
        }
        // The female record is consulted whoever will wear the costume; an item without such a
        // record fails.
        const MasterCostume* costume = CostumeData::GetItemCostume(item.Item(), ProfileData::SexCode::Female);
        return costume && costume->IsOverwriteWhite();
    }
    // These three go by type alone, and each type falls in exactly one of them.
    case F::Special_Battle: return specialCategory(item.Type()) == SpecialCategory::Battle;
    case F::Special_Material: return specialCategory(item.Type()) == SpecialCategory::Material;
    case F::Special_Etc: return specialCategory(item.Type()) == SpecialCategory::Etc;
    case F::Food_All: return item.IsTableFood();
    // The course is a whole number held in a float, so exact comparison works: 3.0 passes
    // Food_ForeignCuisine and Food_All, while 5.0 would pass Food_All alone.
    case F::Food_Appetizer: return item.IsTableFood() && item.EffectValue2() == 1.0f;
    case F::Food_MainDish: return item.IsTableFood() && item.EffectValue2() == 2.0f;
    case F::Food_ForeignCuisine: return item.IsTableFood() && item.EffectValue2() == 3.0f;
    case F::Food_Dessert: return item.IsTableFood() && item.EffectValue2() == 4.0f;
    case F::Food_Etc: return item.IsTableFood() && item.EffectValue2() == 0.0f;
    // This and the lunchbox test need cases of their own because they look at the item type, not
    // at a sort flag.
    case F::Item_Anklet: return item.Type() == ItemType::MoveSpeed;
    case F::Item_Lunchbox: return (item.Type() == ItemType::Food || item.Type() == ItemType::StatusUp) && item.IsLunch();
    default:
        // All doubles as "no flag" here, so a filter type without a sort flag matches no item.
        if (const ItemSortFlags flag = sortFlagOf(fType); flag != ItemSortFlags::All) {
            return item.TestSortFlag(flag);
        }
        return false;
    }
}

bool Filter::ValidityCheck(const WeaponData& weapon, FilterType fType) const
{
    using F = FilterType;
    switch (fType) {
    case F::All: return allTest(weapon);
    case F::Weapon_Slash: return weapon.Attribute() == WeaponAttribute::Slash;
    case F::Weapon_Blow: return weapon.Attribute() == WeaponAttribute::Blow;
    case F::Weapon_Shoot: return weapon.Attribute() == WeaponAttribute::Shoot;
    case F::Weapon_Favorite: return weapon.IsFavorite();
    case F::Weapon_NotFavorite: return !weapon.IsFavorite();
    case F::Weapon_TwoHand: return weapon.Stance() == WeaponStance::TwoHand;
    case F::Weapon_DuelWield: return weapon.Stance() == WeaponStance::DuelWield;
    case F::Weapon_OneHandAndShield:
    case F::Weapon_OneHand: {
        const std::optional<std::string> left = weapon.LeftModelName();
        // A missing left model name and an empty one both mean no shield: a OneHand weapon whose
        // left name is "" passes Weapon_OneHand and fails Weapon_OneHandAndShield.
        const bool shield = left && !left->empty();
        return weapon.Stance() == WeaponStance::OneHand && shield == (fType == F::Weapon_OneHandAndShield);
    }
    default: return false;
    }
}

bool Filter::ValidityCheck(AchievementData::Kind achievement, FilterType fType) const
{
    if (fType == FilterType::All) {
        return allTest(achievement);
    }
    const auto v = static_cast<int32_t>(fType);
    const auto first = static_cast<int32_t>(FilterType::Achievement_Status);
    const auto last = static_cast<int32_t>(FilterType::Achievement_Activity);
    const std::shared_ptr<AchievementData>& data = WorldData::Achievement();
    // Achievement data may be absent, in which case nothing but All can pass.
    if (v < first || v > last || !data) {
        return false;
    }
    // Maps by offset, so both enums must keep the same order: the type one after
    // Achievement_Status becomes the tab one after SortType::Status.
    const auto tab = static_cast<AchievementData::SortType>(static_cast<int32_t>(AchievementData::SortType::Status) + v - first);
    return data->GetSortType(achievement) == tab;
}

template <class T>
bool Filter::anyPlaced(const T& element) const
{
    for (FilterType type : uniqList) {
        // All is skipped because without a callback it accepts everything, and a callback that
        // itself asks AllListCheck would recurse. An empty uniqList gives false.
        if (type != FilterType::All && ValidityCheck(element, type)) {
            return true;
        }
    }
    return false;
}

bool Filter::AllListCheck(const ItemData& item) const { return item.IsExist() && anyPlaced(item); }
bool Filter::AllListCheck(const WeaponData& weapon) const { return weapon.IsExist() && anyPlaced(weapon); }
bool Filter::AllListCheck(AchievementData::Kind achievement) const { return anyPlaced(achievement); }

std::vector<FilterType> Filter::ItemBagFilterArray()
{
    using F = FilterType;
    // Written out by hand, so a new item type does not appear here by itself, unlike in the bazaar
    // and delivery lists, which walk a range.
    return {F::All,          F::Item_Seed,      F::Item_FishingBait, F::Item_Food,     F::Item_Lunchbox, F::Item_Deliverables,
            F::Item_Plant,   F::Item_Fish,      F::Item_Foodstuff,   F::Item_Foppery,  F::Item_Fitment,  F::Item_Excavation,
            F::Item_Material, F::Item_Gift,     F::Item_Interior,    F::Item_Etc};
}

std::vector<FilterType> Filter::InteriorFilterArray() { return {FilterType::Item_Interior}; }

std::vector<FilterType> Filter::CostumeFilterArray()
{
    using F = FilterType;
    // Splits costumes by age and has no plain Costume_Costume entry; the costume change list does
    // the opposite.
    return {F::All,          F::Costume_Adult, F::Costume_Child, F::Costume_Baby, F::Costume_Imu,
            F::Costume_Head, F::Costume_Face,  F::Costume_Back,  F::Costume_Hip,  F::Costume_Wedding};
}

std::vector<FilterType> Filter::CostumeChangeFilterArray()
{
    using F = FilterType;
    return {F::All, F::Costume_Costume, F::Costume_Head, F::Costume_Face, F::Costume_Back, F::Costume_Hip, F::Costume_Wedding};
}

std::vector<FilterType> Filter::FishingFilterArray()
{
    return {FilterType::Item_FishingBait, FilterType::Item_Deliverables, FilterType::Item_Plant};
}

std::vector<FilterType> Filter::BazaarFilterArray()
{
    std::vector<FilterType> out{FilterType::All};
    // The run stops at Item_Interior so that Item_Anklet can stand before the closing Item_Etc.
    for (FilterType t : range(FilterType::Item_Seed, FilterType::Item_Interior)) {
        out.push_back(t);
    }
    out.push_back(FilterType::Item_Anklet);
    out.push_back(FilterType::Item_Etc);
    return out;
}

std::vector<FilterType> Filter::FoodFilterArray()
{
    using F = FilterType;
    // Has no Food_Etc entry, so table food with effect value 0 shows under Food_All alone.
    // Food_All is a real test and does not go through the screen's All callback.
    return {F::Food_All, F::Food_Appetizer, F::Food_MainDish, F::Food_ForeignCuisine, F::Food_Dessert};
}

std::vector<FilterType> Filter::SpecialFilterArray()
{
    return {FilterType::All, FilterType::Special_Battle, FilterType::Special_Material, FilterType::Special_Etc};
}

std::vector<FilterType> Filter::DeliveryFilterArray()
{
    std::vector<FilterType> out{FilterType::All};
    // The shop sale and amber lists return this same array, so a change here reaches them too.
    for (FilterType t : range(FilterType::Item_Seed, FilterType::Item_Etc)) {
        out.push_back(t);
    }
    return out;
}

} // namespace kingdom
