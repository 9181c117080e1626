// ItemData: a stack of one item kind (item id and count), as bags, drops and rewards hold it, and its view of the item's master row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "master/MasterInterior.h"
#include "master/MasterItem.h"

namespace kingdom {

class HumanData;
class MasterItemFusion;
enum class FusionRank : int32_t;

// A value record, copied on assignment. Saved wherever a record stores it as the id (uint32)
// and the count (int32), 8 bytes, without a presence byte (SaveManager::Write(ItemData)).
// Every question answers safely for id 0 and for an id without a master row: false, 0, None or
// nullopt. The row is looked up by the current id on each question, so an id changed in place
// answers from its own row.
class ItemData {
public:
    ItemData() = default;
    ItemData(uint32_t id, int32_t count) : id(id), count(count) {}

    static ItemData None() { return ItemData(); }

    uint32_t id = 0;   // 0: no item
    int32_t count = 0; // pieces in the stack

    uint32_t Id() const { return id; }
    void SetId(uint32_t value) { id = value; }
    int32_t Count() const { return count; }
    void SetCount(int32_t value) { count = value; }

    // The id is not 0 and the item master has a row for it.
    bool IsExist() const;
    // The item's master row; null for id 0 or an id without a row.
    const MasterItem* Item() const;

    // ---- The row's values ----

    std::optional<std::string> Name() const;
    std::optional<std::string> OrdinalName() const;
    ItemType Type() const;
    ArticleCategory Category() const;
    ItemAttribute Attribute() const;
    float EffectValue() const;
    float EffectValue2() const;
    int32_t Rarity() const;
    int32_t Price() const;
    ItemPointType PointType() const;
    int32_t Point() const;
    int32_t EventPoint() const;
    std::optional<std::string> PictureName() const;
    MasterItem::ItemSize Size() const;
    std::optional<std::string> Description() const;
    ItemSortFlags SortFlag() const;
    std::optional<std::string> UseButtonText() const;
    std::optional<std::string> UseConfirmText() const;
    AccessoryType GetAccessoryType() const;

    // ---- Kind tests ----

    bool IsInterior() const { return Type() == ItemType::Interior; }
    bool IsRightToUse() const { return Category() == ArticleCategory::RightToUse; }
    bool IsCharges() const { return Category() == ArticleCategory::Charges; }
    // Sweets: ids 1600 to 1699 that have a row.
    bool IsSweets() const;
    bool IsFatigueRecovery() const;
    bool IsGift() const;
    bool IsLunch() const;
    bool IsAdult() const;
    bool IsChild() const;
    bool IsBaby() const;
    bool IsHighQuality() const;
    bool IsFaceMask() const;
    bool IsInsect() const;
    bool IsLowQuality() const;
    bool IsImuOnly() const;
    bool IsTableFood() const;
    bool IsThanksGivingDish() const;
    bool IsStoreBazaar() const;
    bool IsFarmProduct() const;
    bool IsMilitaryProduct() const;
    bool IsAmulet() const;
    bool IsDye() const;
    bool IsEngage() const;
    bool IsCostume() const;
    bool IsAccessory() const;
    bool IsGlass() const;
    bool IsShoulder() const;
    bool IsHead() const;
    bool IsHip() const;
    bool IsDungeonBoost() const;
    bool IsTrap() const;
    bool IsEquipment() const;
    bool IsDeliveryNPC() const;
    bool IsBarley() const;
    bool IsPicnic() const;
    bool IsMusicalScore() const;
    bool IsRecord() const;
    bool IsEnchant() const;
    bool IsSphere() const;
    bool IsPowerup() const;
    bool TestFlag(MasterItem::Flags flag) const;
    bool TestSortFlag(ItemSortFlags f) const;
    bool IsCanDelivery(ItemPointType pointType) const;
    bool IsAddHP(TrapRange range) const;

    // ---- Values of the stack's count ----

    // The enchantment strength of this many pieces and its text.
    float EnchantEffectValue() const;
    std::optional<std::string> EnchantEffectText() const;
    // The weapon experience that this many power-up pieces give.
    int32_t GetPowerupNormalExp() const;
    int32_t GetPowerupBonusExp(int32_t weaponRarity) const;
    int32_t GetPowerupTotalExp(int32_t weaponRarity) const;

    // The item's interior category (looked up once per id) equals mc; an item without an interior
    // row counts as None.
    bool TestInterior(MasterInterior::Category mc) const;

    // The first handicraft recipe, in table order, that takes this item as its first or second
    // material at that rank (or at any rank); none for a lunch, table food, an ingredient, id 0
    // or an item without a row.
    const MasterItemFusion* GetHandicraft(FusionRank fusionRank) const;
    bool TestHandicraftRank(FusionRank fusionRank) const { return GetHandicraft(fusionRank) != nullptr; }

    // The citizen may eat it from a table, or as a lunch: the item is of that kind and its age
    // flags suit the citizen.
    bool IsCanEatTableFood(const HumanData& humanData) const;
    bool IsCanEatLunch(const HumanData& humanData) const;

    bool operator==(const ItemData& other) const { return id == other.id && count == other.count; }

private:
    // The interior category and the id it was looked up for; not saved.
    mutable std::optional<MasterInterior::Category> interiorType;
    mutable uint32_t interiorTypeId = 0;
};

} // namespace kingdom
