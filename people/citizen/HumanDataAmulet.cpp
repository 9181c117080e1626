// HumanData: a citizen's amulet picked for a fight and put away after it.
#include <algorithm>

#include "economy/ItemData.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

namespace {

// Larger effect value first, then the larger count, then the larger item id.
bool amuletSelectSortFunc(const ItemData& x, const ItemData& y)
{
    if (x.EffectValue() != y.EffectValue()) {
        return x.EffectValue() > y.EffectValue();
    }
    if (x.Count() != y.Count()) {
        return x.Count() > y.Count();
    }
    return x.Id() > y.Id();
}

} // namespace

bool HumanData::SelectAmulet()
{
    if (IsPlayer() || HandItem().IsAmulet()) {
        return false;
    }
    std::vector<ItemData> amulets = FindBagItems([](const ItemData& item) { return item.IsAmulet(); });
    if (amulets.empty()) {
        return false;
    }
    std::stable_sort(amulets.begin(), amulets.end(), amuletSelectSortFunc);
    return SetHandItem(amulets.front(), true);
}

bool HumanData::RemoveHandAmulet()
{
    if (IsPlayer() || !HandItem().IsAmulet()) {
        return false;
    }
    SetHandItem(ItemData::None(), true);
    return true;
}

} // namespace kingdom
