// ItemData: the item stack's view of its master row, the values of its count and the handicraft recipe it feeds.
#include "economy/ItemData.h"

#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterItemFusion.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

// Answers questions about an item stack by looking its id up in the item master and passing the
// question on to the row found. Item() is the one place where that lookup happens: it gives null
// for id 0 or an id without a row, and its callers turn the null into an empty answer. The
// enchantment and power-up values also hand the stack's count to the row. TestInterior alone keeps
// a result between calls, and GetHandicraft goes on from the row to a scan of the fusion recipes.
bool ItemData::IsExist() const { return Item() != nullptr; }

const MasterItem* ItemData::Item() const { return id == 0 ? nullptr : Master::GetItemRecord(id); }

// The row's value, or the type's empty value without a row.
#define KINGDOM_ITEM_FORWARD(Result, Name)                                                           \
    Result ItemData::Name() const                                                                    \
    {                                                                                                \
        const MasterItem* row = Item();                                                              \
        return row ? Result(row->Name()) : Result{};                                                 \
    }
// One macro argument names both the method here and the getter on the row, so the two must be
// spelled alike. Result{} is nullopt for the optional texts, 0 for numbers, false for tests and
// the enumerator of value 0 for enums.
KINGDOM_ITEM_FORWARD(std::optional<std::string>, Name)
KINGDOM_ITEM_FORWARD(std::optional<std::string>, OrdinalName)
KINGDOM_ITEM_FORWARD(ItemType, Type)
KINGDOM_ITEM_FORWARD(ArticleCategory, Category)
KINGDOM_ITEM_FORWARD(ItemAttribute, Attribute)
KINGDOM_ITEM_FORWARD(float, EffectValue)
KINGDOM_ITEM_FORWARD(float, EffectValue2)
KINGDOM_ITEM_FORWARD(int32_t, Rarity)
KINGDOM_ITEM_FORWARD(int32_t, Price)
KINGDOM_ITEM_FORWARD(ItemPointType, PointType)
KINGDOM_ITEM_FORWARD(int32_t, Point)
KINGDOM_ITEM_FORWARD(int32_t, EventPoint)
KINGDOM_ITEM_FORWARD(std::optional<std::string>, PictureName)
KINGDOM_ITEM_FORWARD(MasterItem::ItemSize, Size)
KINGDOM_ITEM_FORWARD(std::optional<std::string>, Description)
KINGDOM_ITEM_FORWARD(ItemSortFlags, SortFlag)
KINGDOM_ITEM_FORWARD(std::optional<std::string>, UseButtonText)
KINGDOM_ITEM_FORWARD(std::optional<std::string>, UseConfirmText)
KINGDOM_ITEM_FORWARD(AccessoryType, GetAccessoryType)
KINGDOM_ITEM_FORWARD(bool, IsFatigueRecovery)
KINGDOM_ITEM_FORWARD(bool, IsGift)
KINGDOM_ITEM_FORWARD(bool, IsLunch)
KINGDOM_ITEM_FORWARD(bool, IsAdult)
KINGDOM_ITEM_FORWARD(bool, IsChild)
KINGDOM_ITEM_FORWARD(bool, IsBaby)
KINGDOM_ITEM_FORWARD(bool, IsHighQuality)
KINGDOM_ITEM_FORWARD(bool, IsFaceMask)
KINGDOM_ITEM_FORWARD(bool, IsInsect)
KINGDOM_ITEM_FORWARD(bool, IsLowQuality)
KINGDOM_ITEM_FORWARD(bool, IsImuOnly)
KINGDOM_ITEM_FORWARD(bool, IsTableFood)
KINGDOM_ITEM_FORWARD(bool, IsThanksGivingDish)
KINGDOM_ITEM_FORWARD(bool, IsStoreBazaar)
KINGDOM_ITEM_FORWARD(bool, IsFarmProduct)
KINGDOM_ITEM_FORWARD(bool, IsMilitaryProduct)
KINGDOM_ITEM_FORWARD(bool, IsAmulet)
KINGDOM_ITEM_FORWARD(bool, IsDye)
KINGDOM_ITEM_FORWARD(bool, IsEngage)
KINGDOM_ITEM_FORWARD(bool, IsCostume)
KINGDOM_ITEM_FORWARD(bool, IsAccessory)
KINGDOM_ITEM_FORWARD(bool, IsGlass)
KINGDOM_ITEM_FORWARD(bool, IsShoulder)
KINGDOM_ITEM_FORWARD(bool, IsHead)
KINGDOM_ITEM_FORWARD(bool, IsHip)
KINGDOM_ITEM_FORWARD(bool, IsDungeonBoost)
KINGDOM_ITEM_FORWARD(bool, IsTrap)
KINGDOM_ITEM_FORWARD(bool, IsEquipment)
KINGDOM_ITEM_FORWARD(bool, IsDeliveryNPC)
KINGDOM_ITEM_FORWARD(bool, IsBarley)
KINGDOM_ITEM_FORWARD(bool, IsPicnic)
KINGDOM_ITEM_FORWARD(bool, IsMusicalScore)
KINGDOM_ITEM_FORWARD(bool, IsRecord)
KINGDOM_ITEM_FORWARD(bool, IsEnchant)
KINGDOM_ITEM_FORWARD(bool, IsSphere)
KINGDOM_ITEM_FORWARD(bool, IsPowerup)
#undef KINGDOM_ITEM_FORWARD

bool ItemData::IsSweets() const { return IsExist() && ItemLabel::IsCandy(id); }

bool ItemData::TestFlag(MasterItem::Flags flag) const
{
    const MasterItem* row = Item();
    // The row test comes first, so a stack without a row answers false before the pointer is used.
    return row && row->TestFlag(flag);
}

bool ItemData::TestSortFlag(ItemSortFlags f) const
{
    const MasterItem* row = Item();
    return row && row->TestSortFlag(f);
}

bool ItemData::IsCanDelivery(ItemPointType pointType) const
{
    const MasterItem* row = Item();
    return row && row->IsCanDelivery(pointType);
}

bool ItemData::IsAddHP(TrapRange range) const
{
    const MasterItem* row = Item();
    return row && row->IsAddHP(range);
}

// The row works out the strength from the count: two pieces of a sphere with effect value 4 give
// 8, and a count of 0 gives 0.
float ItemData::EnchantEffectValue() const
{
    const MasterItem* row = Item();
    return row ? row->GetEnchantEffectValue(count) : 0.0f;
}

std::optional<std::string> ItemData::EnchantEffectText() const
{
    const MasterItem* row = Item();
    return row ? row->GetEnchantEffectText(count) : std::nullopt;
}

int32_t ItemData::GetPowerupNormalExp() const
{
    const MasterItem* row = Item();
    return row ? row->GetPowerupNormalExp(count) : 0;
}

int32_t ItemData::GetPowerupBonusExp(int32_t weaponRarity) const
{
    const MasterItem* row = Item();
    // The count goes before the weapon's rarity. Both are int32_t, so swapped arguments would
    // still compile.
    return row ? row->GetPowerupBonusExp(count, weaponRarity) : 0;
}

int32_t ItemData::GetPowerupTotalExp(int32_t weaponRarity) const
{
    const MasterItem* row = Item();
    // Two pieces with values 30 and 10 and rarity 3 give a rarity 1 weapon 60 normal and 20 bonus
    // experience, 80 in total.
    return row ? row->GetPowerupTotalExp(count, weaponRarity) : 0;
}

// Although const, this writes the two mutable fields that remember the last lookup.
bool ItemData::TestInterior(MasterInterior::Category mc) const
{
    // The id is public and can change in place, so the remembered category counts only for the id
    // it was read for. The empty optional must be tested too: interiorTypeId starts at 0, and a
    // new stack with id 0 would otherwise look as if it had been looked up.
    if (!interiorType || interiorTypeId != id) {
        const MasterInterior* row = id != 0 ? Master::GetInteriorRecord(id) : nullptr;
        // None is remembered like a real category, so an item without an interior row is not
        // looked up again on each call.
        interiorType = row ? row->InteriorType() : MasterInterior::Category::None;
        interiorTypeId = id;
    }
    return *interiorType == mc;
}

const MasterItemFusion* ItemData::GetHandicraft(FusionRank fusionRank) const
{
    const MasterItem* row = Item();
    // These kinds are turned away before the scan, even if a recipe names them as a material. A
    // row also means that id is not 0, so a recipe's empty material slot cannot match below.
    if (row == nullptr || row->IsLunch() || row->IsTableFood() || row->TestFlag(MasterItem::Flags::Ingredient)) {
        return nullptr;
    }
    for (const auto& recipe : Master::ItemFusion()) {
        // A recipe of rank None fits whichever rank is asked for, but asking for None finds just
        // the recipes of rank None.
        if ((recipe->MaterialItemId_1() == id || recipe->MaterialItemId_2() == id) &&
            (recipe->Rank() == fusionRank || recipe->Rank() == FusionRank::None) &&
            recipe->Place() == FusionPlace::Handicraft) {
            // The caller gets a plain pointer without a share in the recipe's ownership, so it
            // must not outlive the table's entry.
            return recipe.get();
        }
    }
    return nullptr;
}

bool ItemData::IsCanEatTableFood(const HumanData& humanData) const
{
    const MasterItem* row = Item();
    // The kind is tested before the citizen, so a lunch is refused here even when its flags suit
    // the citizen.
    return row && row->IsTableFood() && humanData.TestItemFlag(id);
}

bool ItemData::IsCanEatLunch(const HumanData& humanData) const
{
    const MasterItem* row = Item();
    return row && row->IsLunch() && humanData.TestItemFlag(id);
}

} // namespace kingdom
