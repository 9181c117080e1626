// HumanData: a non-player citizen's bag kept in use (spare stacks, making room, cooking materials) and the fishing line tension.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "economy/ShopData.h"
#include "master/MasterItem.h"
#include "people/citizen/NativeAbility.h"

namespace kingdom {

// Draws at random one stack the citizen can do without. The filter spares anything meant for
// delivery, lunch, gifts or priority sale and anything of high quality, and the result is None
// when nothing is left.
ItemData HumanData::unneededItem() const
{
    std::vector<ItemData> candidates = FindBagItemList([](const ItemData& item) {
        const MasterItem* row = item.Item();
        return row && row->Attribute() == ItemAttribute::Bag && row->Type() == ItemType::None &&
               !row->IsCanDelivery(ItemPointType::Delivery) && !row->IsLunch() && !row->IsGift() &&
               !row->IsHighQuality() && !row->TestFlag(MasterItem::Flags::SalePriority);
    });
    if (candidates.empty()) {
        return ItemData::None();
    }
    // One poor stack is enough to drop all the better ones from the draw.
    if (std::any_of(candidates.begin(), candidates.end(), [](const ItemData& i) { return i.IsLowQuality(); })) {
        std::erase_if(candidates, [](const ItemData& i) { return !i.IsLowQuality(); });
    }
    return candidates[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size())))];
}

// Frees at most one stack a call once the bag is full: first by a sale, then by an unneeded item,
// last by the first stack that is not food.
void HumanData::CleanBagNPC()
{
    if (!bagItems || BagItemsCount() < limitBag()) {
        return;
    }
    if (ShopData::ChoiceItemAndSale(this)) {
        return;
    }
    if (const ItemData spare = unneededItem(); spare.IsExist() && spare.Count() > 0) {
        AddItem(spare.Id(), -spare.Count());
        return;
    }
    for (const ItemData& item : bagItemList()) {
        if (item.Count() >= 1 && item.Type() != ItemType::Food) {
            // Copied because item refers into the list being walked, and AddItem may change the
            // bag.
            const ItemData stack = item;
            AddItem(stack.Id(), -stack.Count());
            return;
        }
    }
}

void HumanData::BoostFoodNPC(const ItemData& mat1, const ItemData& mat2)
{
    // Called twice since each call frees at most one stack and up to two materials follow.
    CleanBagNPC();
    CleanBagNPC();
    if (mat1.IsExist()) {
        AddItem(mat1);
    }
    if (mat2.IsExist()) {
        AddItem(mat2);
    }
}

// An agriculture citizen who is a farmer, with abilities summing to 62, gets 150 + 12 + 50 = 212
// before any enchantment.
int32_t HumanData::FishingTensionMax() const
{
    int32_t tension = IsAgriculture() ? 150 : 100;
    tension += (AgilityNow() + StrengthNow() + SpiritNow()) / 5;
    if (IsFarmer() || IsCostumeLicence(Group::Farmer)) {
        tension += 50;
    }
    if (IsEquipEnchant()) {
        tension += EngineUtility::FloatToInt(GetEnchantEffectValue(ItemType::FishingRecovery, false));
    }
    return tension;
}

} // namespace kingdom
