// Sort: binding the order pull-down, and the item, weapon, placed-piece and skill comparisons.
#include "ui/framework/lists/Sort.h"

#include <cmath>
#include <limits>

#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "core/util/EngineUtility.h"
#include "core/util/Utf16.h"
#include "economy/ItemData.h"
#include "ui/framework/lists/PullDownBinding.h"
#include "ui/screens/items_shops/ObtainedList.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Compares items, weapons, placed pieces and skills in three ways and ties the current order to a
// pull-down. Initialize places the allowed orders as entries whose action is setSort, then selects
// the starting one. The comparisons for weapons, pieces and skills read the current sortType,
// while the item comparison takes the order as an argument. Most of them build on one helper that
// gives -1, 0 or 1, with ids as the usual tie-breaker.
template <class T>
int cmp(const T& a, const T& b)
{
    // Only < is asked of T, and nothing is subtracted, so values far apart cannot overflow.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Truncated toward zero, saturating at the 32-bit range; NaN gives 0.
int32_t sortTruncated(float v) { return EngineUtility::TruncToInt(v); }

// The record position of an item id; none without a progress record.
std::optional<int32_t> obtainedIndex(uint32_t id)
{
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    if (!save) {
        return std::nullopt;
    }
    const std::shared_ptr<ObtainedList>& list = save->ObtainedList();
    if (!list) {
        return std::nullopt;
    }
    return list->GetIndex(ObtainedList::DataType::Item, id);
}

} // namespace

void Sort::Initialize(std::function<void()> refleshAction, JoyPad::Popup* pulldown, std::span<const SortType> useSort,
                      SortType initType)
{
    // The return comes before any member is changed, so an earlier binding stays as it was.
    if (!pulldown || !refleshAction) {
        return;
    }
    sortPullDown = pulldown;
    reflesh = std::move(refleshAction);
    std::vector<SortType> placed;
    // The entry action captures this, so the object must stay at its address for as long as an
    // entry can run.
    const SortType first = PullDownBinding::Place<SortType>(
        *pulldown, useSort, placed, initType, [](SortType t) { return SortTypeExt::GetLabelText(t); },
        [this](SortType t) { setSort(t); });
    // initFlag is still false here, so if this selection runs setSort it counts as not yet bound
    // and makes no sound.
    SetSortType(first);
    initFlag = true;
}

void Sort::setSort(SortType type) { PullDownBinding::Pick(type, sortType, initFlag, reflesh); }

void Sort::SetSortType(SortType type)
{
    JoyPad::Popup* pulldown = sortPullDown.Get();
    // The entry is found by its label, and sortType changes only when one is found. Types with the
    // same label, such as Item_TypeAscending and Interior_TypeAscending, therefore select the same
    // entry.
    if (pulldown && pulldown->SetIndex(SortTypeExt::GetLabelText(type))) {
        sortType = type;
    }
}

// The sound plays whether or not there is a pull-down to open.
void Sort::Open()
{
    if (JoyPad::Popup* pulldown = sortPullDown.Get()) {
        pulldown->Open();
    }
    AbstractWidget::playSE("se_node");
}

void Sort::Destroy()
{
    // Dropping the action also releases whatever it captured. sortType and initFlag keep their
    // values.
    reflesh = nullptr;
    sortPullDown.Reset();
}

int Sort::SortCheck(SortType type, const ItemData& a, const ItemData& b)
{
    const int idUp = cmp(a.Id(), b.Id());
    // The helper yields only -1, 0 or 1, so negating it reverses the order exactly.
    const int idDown = -idUp;
    auto orTie = [](int key, int tie) { return key != 0 ? key : tie; };
    auto nameOrder = [&](const ItemData& first, const ItemData& second, int tie) {
        const std::optional<std::string> n1 = first.Name();
        const std::optional<std::string> n2 = second.Name();
        if (!n1 || n1->empty() || !n2 || n2->empty()) {
            return tie;
        }
        return orTie(Utf16::CompareText(*n1, *n2), tie);
    };
    switch (type) {
    case SortType::Item_TypeAscending:
        // Types are ordered by their numeric enum values, not by their labels.
        return orTie(cmp(static_cast<int32_t>(a.Type()), static_cast<int32_t>(b.Type())), idUp);
    case SortType::Item_TypeDescending:
        return orTie(cmp(static_cast<int32_t>(b.Type()), static_cast<int32_t>(a.Type())), idDown);
    case SortType::Item_CountAscending: return orTie(cmp(a.Count(), b.Count()), idUp);
    // Swapped arguments and the reversed tie make this the exact mirror of the ascending case.
    // With equal counts and ids 10 and 12, ascending puts 10 first and descending puts 12 first.
    case SortType::Item_CountDescending: return orTie(cmp(b.Count(), a.Count()), idDown);
    case SortType::Item_NameAscending: return nameOrder(a, b, idDown);
    // Descending swaps the two items instead of negating the result, and its tie runs the other
    // way from the ascending case.
    case SortType::Item_NameDescending: return nameOrder(b, a, idUp);
    // Ties run against the main order: at equal rarity, ids 10 and 12 put 12 first here and 10
    // first in the descending case. The price orders do the same.
    case SortType::Item_RareAscending: return orTie(cmp(a.Rarity(), b.Rarity()), idDown);
    case SortType::Item_RareDescending: return orTie(cmp(b.Rarity(), a.Rarity()), idUp);
    case SortType::Item_RecentlyObtained: {
        const std::optional<int32_t> ia = obtainedIndex(a.Id());
        const std::optional<int32_t> ib = obtainedIndex(b.Id());
        return ia && ib ? orTie(cmp(*ia, *ib), idUp) : idUp;
    }
    case SortType::Item_PriceAscending: return orTie(cmp(a.Price(), b.Price()), idDown);
    case SortType::Item_PriceDescending: return orTie(cmp(b.Price(), a.Price()), idUp);
    case SortType::Item_RecordCategoryAscending:
        // Only the whole part counts: 2.9 and 2.1 both become 2, and the smaller id comes first.
        return orTie(cmp(sortTruncated(a.EffectValue2()), sortTruncated(b.EffectValue2())), idUp);
    // Orders meant for other kinds of entry, and None, fall back to the smaller id first.
    default: return idUp;
    }
}

int Sort::weaponSortCheck(const WeaponData& x, const WeaponData& y,
                          const std::function<int(const WeaponData&, const WeaponData&)>& key)
{
    if (x.DefaultMark()) {
        return 1;
    }
    if (y.DefaultMark()) {
        return -1;
    }
    // The key may be empty or may return 0; in both cases the ids decide.
    if (key) {
        if (const int k = key(x, y); k != 0) {
            return k;
        }
    }
    // The swapped arguments put larger ids first: ids 7 and 3 compare as 3 against 7, which gives
    // -1.
    return cmp(y.WeaponId(), x.WeaponId());
}

int Sort::SortCheck(const WeaponData& x, const WeaponData& y) const
{
    switch (sortType) {
    case SortType::Weapon_DefenseOrder:
        return weaponSortCheck(x, y, [](const WeaponData& a, const WeaponData& b) { return cmp(b.Defense(), a.Defense()); });
    case SortType::Weapon_RareOrder:
        return weaponSortCheck(x, y, [](const WeaponData& a, const WeaponData& b) { return cmp(b.Rarity(), a.Rarity()); });
    case SortType::Weapon_LevelOrder:
        return weaponSortCheck(x, y, [](const WeaponData& a, const WeaponData& b) { return cmp(b.Level(), a.Level()); });
    // Weapon_AttackOrder has no case of its own and lands here, as does the initial None, so power
    // is the default order.
    default:
        return weaponSortCheck(x, y, [](const WeaponData& a, const WeaponData& b) { return cmp(b.Power(), a.Power()); });
    }
}

int Sort::SortCheck(const DropData::DropInfo& x, const DropData::DropInfo& y) const
{
    auto area = [](const DropData::DropInfo& d) {
        // A piece without a point counts as area 0 and sorts with the lowest areas.
        return d.Point() ? static_cast<uint16_t>(d.Point()->Area()) : uint16_t{0};
    };
    const int idUp = cmp(x.ItemId(), y.ItemId());
    switch (sortType) {
    case SortType::Interior_AreaAscending: {
        const int k = cmp(area(x), area(y));
        return k != 0 ? k : idUp;
    }
    case SortType::Interior_AreaDescending: {
        const int k = cmp(area(y), area(x));
        return k != 0 ? k : -idUp;
    }
    case SortType::Interior_TypeAscending: return idUp;
    case SortType::Interior_TypeDescending: return -idUp;
    case SortType::Interior_RecentlyObtained: {
        const std::optional<int32_t> ix = obtainedIndex(x.ItemId());
        const std::optional<int32_t> iy = obtainedIndex(y.ItemId());
        const int k = ix && iy ? cmp(*ix, *iy) : 0;
        return k != 0 ? k : -idUp;
    }
    // Unlike the item comparison, the fallback puts larger ids first.
    default: return -idUp;
    }
}

int Sort::SortCheck(const SkillData& x, const SkillData& y) const
{
    // Equal levels fall through to the effect value at the end.
    if (sortType == SortType::Skill_LevelDescending && x.Level() != y.Level()) {
        return cmp(y.Level(), x.Level());
    }
    if (sortType == SortType::Skill_RareDescending) {
        const auto rx = static_cast<uint8_t>(x.Rarity());
        const auto ry = static_cast<uint8_t>(y.Rarity());
        if (rx != ry) {
            return cmp(ry, rx);
        }
    }
    // The larger whole effect comes first. 120.9 and 120.2 compare as equal, and with no id to
    // break the tie their order is left to the caller's sort.
    return cmp(sortTruncated(y.EffectValue()), sortTruncated(x.EffectValue()));
}

std::vector<SortType> Sort::ItemSortArray()
{
    // The position in the array matters: it is the order in which the types are handed to the
    // pull-down, and the first one placed is the fallback selection.
    return {SortType::Item_CountAscending, SortType::Item_CountDescending, SortType::Item_NameAscending,
            SortType::Item_NameDescending, SortType::Item_RecentlyObtained};
}

std::vector<SortType> Sort::CostumeSortArray()
{
    return {SortType::Item_NameAscending, SortType::Item_NameDescending,  SortType::Item_RareAscending,
            SortType::Item_RareDescending, SortType::Item_CountAscending, SortType::Item_CountDescending,
            SortType::Item_RecentlyObtained};
}

std::vector<SortType> Sort::ItemSelectSortArray()
{
    // Several of the header's other arrays return this one, so a change here reaches all of those
    // lists.
    return {SortType::Item_TypeAscending, SortType::Item_TypeDescending, SortType::Item_CountAscending,
            SortType::Item_CountDescending, SortType::Item_RecentlyObtained};
}

std::vector<SortType> Sort::WeaponSortArray()
{
    return {SortType::Weapon_AttackOrder, SortType::Weapon_DefenseOrder, SortType::Weapon_RareOrder,
            SortType::Weapon_LevelOrder};
}

} // namespace kingdom
