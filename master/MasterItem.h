// MasterItem: one row of the item table: kind, category, effect values, price, points, picture and flags, with the item rules fixed by the row.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"
#include "economy/ItemLabel.h"
#include "master/ArticleCategory.h"
#include "master/ItemType.h"
#include "master/MasterCrop.h"
#include "master/MasterJson.h"
#include "master/MasterTrap.h"
#include "people/looks/AccessoryData.h"
#include "people/profile/ProfileData.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

// Bag: an ordinary bag item; Enchant: enchantment material; Sphere: a sphere.
#define KINGDOM_ITEM_ATTRIBUTE(X) X(None, 0) X(Bag, 1) X(Enchant, 2) X(Sphere, 3)
KINGDOM_ENUM(ItemAttribute, int32_t, KINGDOM_ITEM_ATTRIBUTE)
#undef KINGDOM_ITEM_ATTRIBUTE

// The kind of points an item yields.
#define KINGDOM_ITEM_POINT_TYPE(X) X(None, 0) X(Delivery, 1) X(Explore, 2) X(Cost, 3) X(Amber, 4)
KINGDOM_ENUM(ItemPointType, int32_t, KINGDOM_ITEM_POINT_TYPE)
#undef KINGDOM_ITEM_POINT_TYPE

// The picture-book category of an item; None: no entry.
#define KINGDOM_DICTIONARY_TYPE(X) X(None, 0) X(Insect, 1) X(Fish, 2) X(Plant, 3) X(Mineral, 4) X(Fossil, 5) X(Relic, 6)
KINGDOM_ENUM(DictionaryType, int32_t, KINGDOM_DICTIONARY_TYPE)
#undef KINGDOM_DICTIONARY_TYPE

// The item-list filters; an item's sort flags are a bit set of them (All is no bit: every item).
#define KINGDOM_ITEM_SORT_FLAGS(X)                                                                   \
    X(All, 0) X(Seed, 1) X(FishingBait, 2) X(Food, 4) X(Deliverables, 8) X(Plant, 16) X(Fish, 32)    \
    X(Foodstuff, 64) X(Foppery, 128) X(Costume, 256) X(Fitment, 512) X(Excavation, 1024) X(Material, 2048) \
    X(Gift, 4096) X(Interior, 8192) X(Etc, 16384)
KINGDOM_ENUM(ItemSortFlags, int32_t, KINGDOM_ITEM_SORT_FLAGS)
#undef KINGDOM_ITEM_SORT_FLAGS

class MasterItem {
public:
    static constexpr std::string_view SerialTypeName = "MasterItem";
    // The boost count that means "unlimited".
    static constexpr int32_t BoostCountUnlimited = -1;

    // The size class of the item's picture template ("Prefab/Item/Item" + member name).
#define KINGDOM_MASTER_ITEM_SIZE(X) X(S, 0) X(M, 1) X(L, 2)
    KINGDOM_ENUM_IN_CLASS(ItemSize, int32_t, KINGDOM_MASTER_ITEM_SIZE)
#undef KINGDOM_MASTER_ITEM_SIZE

    // Bits of the flag field (no flag has the value 2).
#define KINGDOM_MASTER_ITEM_FLAGS(X)                                                                        \
    X(None, 0) X(Rename, 1) X(Gift, 4) X(Lunch, 8) X(SalePriority, 16) X(Ingredient, 32) X(Baby, 64)        \
    X(Child, 128) X(Adult, 256) X(HighQuality, 512) X(FaceMask, 1024) X(Insect, 2048) X(LowQuality, 4096) \
    X(Imu, 8192) X(Event, 16384) X(DisableFemale, 32768) X(DisableMale, 65536) X(FarmProduct, 131072)    \
    X(MilitaryProduct, 262144)
    KINGDOM_ENUM_IN_CLASS(Flags, int32_t, KINGDOM_MASTER_ITEM_FLAGS)
#undef KINGDOM_MASTER_ITEM_FLAGS

    // Fixed item ids that the rules of this row test.
    static constexpr uint32_t PasaPasaPanId = ItemLabel::PasaPasaPan;
    static constexpr uint32_t MatoraSetMenuId = ItemLabel::MatoraSetMenu;
    static constexpr uint32_t HarvestPlateId = ItemLabel::HarvestPlate;
    static constexpr uint32_t HairCatalogId = ItemLabel::HairCatalog;
    static constexpr uint32_t CurrencyTradeShop2Id = ItemLabel::CurrencyTradeShop2;
    static constexpr uint32_t CurrencyTradeShop4Id = ItemLabel::CurrencyTradeShop4;

    MasterItem() = default;
    // A hand-built row of that id and attribute value; every other field keeps its default.
    MasterItem(uint32_t id, int32_t attribute) : id(id), attribute(static_cast<ItemAttribute>(attribute)) {}

    // Every key is optional; nullopt when a whole number does not read or fit, or a value is no JSON
    // string.
    static std::optional<MasterItem> FromJson(const engine::JsonValue& row);
    static MasterItem FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    // ---- Fields ----

    uint32_t Id() const { return id; }
    // The display name. The user's own names for items are not kept on the device, so it is the
    // table name.
    // The player's name for the item when there is one that is not empty (the first rename entry of
    // the id), else the table name.
    std::optional<std::string> Name() const;
    // The table name.
    const std::optional<std::string>& OrdinalName() const { return name; }
    ItemType Type() const { return type; }
    ArticleCategory Category() const { return category; }
    ItemAttribute Attribute() const { return attribute; }
    float EffectValue() const { return effectValue; }
    float EffectValue2() const { return effectValue2; }
    int32_t Rarity() const { return rarity; }
    int32_t Price() const { return price; }
    ItemPointType PointType() const { return pointType; }
    int32_t Point() const { return point; }
    const std::optional<std::string>& PictureName() const { return pictName; }
    DictionaryType DictType() const { return dictType; }
    const std::optional<std::string>& Description() const { return description; }
    int32_t FlagBits() const { return flags; }
    const std::optional<std::string>& Date() const { return date; }

    // ---- Derived values ----

    // The price scaled by rate: unchanged below 1; else the single-precision product truncated,
    // at least 1, and one more than the price when a raise would leave it unchanged.
    int32_t RatePrice(float rate) const;
    // The event points, five times while the world boost is on unless the active limited event is
    // a dungeon event.
    int32_t EventPoint() const;
    // The row's event points as designed.
    int32_t BaseEventPoint() const { return eventPoint; }
    // The size text parsed by member name on each read (an unknown or empty text reads S and
    // leaves the enumeration error set).
    ItemSize Size() const;
    bool TestFlag(Flags f) const { return (flags & static_cast<int32_t>(f)) != 0; }
    // The filters the item belongs to; Etc alone when none applies.
    ItemSortFlags SortFlag() const;
    bool TestSortFlag(ItemSortFlags f) const;

    // The use button's label and the question asked before use, and their text ids.
    SystemText UseButtonTextId() const;
    SystemText UseConfirmTextId() const;
    std::optional<std::string> UseButtonText() const;
    std::optional<std::string> UseConfirmText() const;

    // ---- Classification ----

    bool IsEvent() const { return TestFlag(Flags::Event); }
    bool IsGift() const { return TestFlag(Flags::Gift); }
    bool IsLunch() const { return TestFlag(Flags::Lunch); }
    bool IsAdult() const { return TestFlag(Flags::Adult); }
    bool IsChild() const { return TestFlag(Flags::Child); }
    bool IsBaby() const { return TestFlag(Flags::Baby); }
    bool IsHighQuality() const { return TestFlag(Flags::HighQuality); }
    bool IsFaceMask() const { return TestFlag(Flags::FaceMask); }
    bool IsInsect() const { return TestFlag(Flags::Insect); }
    bool IsLowQuality() const { return TestFlag(Flags::LowQuality); }
    bool IsFarmProduct() const { return TestFlag(Flags::FarmProduct); }
    bool IsMilitaryProduct() const { return TestFlag(Flags::MilitaryProduct); }
    bool IsImuOnly() const;
    bool TestDisableSex(ProfileData::SexCode sex) const;
    bool IsRightToUse() const { return category == ArticleCategory::RightToUse; }
    bool IsCharges() const { return category == ArticleCategory::Charges; }
    bool IsEnchant() const { return attribute == ItemAttribute::Enchant; }
    bool IsSphere() const { return attribute == ItemAttribute::Sphere; }
    bool IsDictionary() const { return dictType != DictionaryType::None; }
    bool IsTableFood() const { return type == ItemType::Food; }
    bool IsAmulet() const { return type == ItemType::Amulet; }
    bool IsDye() const { return type == ItemType::Dye; }
    bool IsEngage() const { return type == ItemType::Engage; }
    bool IsCostume() const { return type == ItemType::Costume; }
    bool IsAccessory() const { return type == ItemType::Accessory; }
    bool IsTrap() const { return type == ItemType::Trap; }
    bool IsFishingBait() const { return type == ItemType::FishingBait; }
    bool IsPowerup() const { return type == ItemType::Powerup; }
    bool IsInterior() const { return type == ItemType::Interior; }
    bool IsPicnic() const { return type == ItemType::Picnic; }
    bool IsFatigueRecovery() const { return type == ItemType::FatigueRecovery; }
    bool IsMusicalScore() const { return type == ItemType::MusicalScore; }
    bool IsRecord() const { return type == ItemType::Record; }
    bool IsDungeonBoost() const;
    bool IsEquipment() const;
    bool IsMustNotHaveNPC() const;
    bool IsStoreBazaar() const;
    bool IsCanDelivery(ItemPointType wanted) const;
    bool IsDeliveryNPC() const;
    bool IsThanksGivingDish() const { return TestThanksGivingDish(id); }
    static bool TestThanksGivingDish(uint32_t itemId) { return itemId >= MatoraSetMenuId && itemId <= HarvestPlateId; }
    bool IsDistribution() const { return id == PasaPasaPanId; }
    bool IsBarley() const
    {
        return std::find(ItemLabel::ListBarley.begin(), ItemLabel::ListBarley.end(), id) != ItemLabel::ListBarley.end();
    }
    bool IsRollbackTarget() const;

    // The effect value as the id of a row of another table (truncated; a negative value gives 0).
    uint32_t EffectId() const;
    // For an accessory, the slot of its accessory row; None otherwise or without the row.
    AccessoryType GetAccessoryType() const;
    bool IsGlass() const { return GetAccessoryType() == AccessoryType::Glass; }
    bool IsShoulder() const { return GetAccessoryType() == AccessoryType::Shoulder; }
    bool IsHead() const { return GetAccessoryType() == AccessoryType::Head; }
    bool IsHip() const { return GetAccessoryType() == AccessoryType::Hip; }
    // For a trap item, whether its trap row heals HP and strikes that range.
    bool IsAddHP(TrapRange range) const;
    // For a seed of a crop, the garden of the crop's first growth stage; None otherwise.
    ::kingdom::GardenType GardenType() const;

    // ---- Enchantment ----

    // The diminishing returns of a strengthened value by the strengthening item's type.
    static float GetEnchantDecayStartValue(ItemType t);
    static float GetEnchantDecayRate(ItemType t);
    static float GetEnchantDecayEffectMax(ItemType t);
    static float GetEnchantEffectMax(ItemType t);
    // Above the decay start the excess counts at the decay rate; the result lies in 0 .. decay max.
    static float CalcEnchantDecay(ItemType t, float value);
    // For enchantment material, the strength each further piece adds; otherwise 0.
    float GetEnchantIncrease() const;
    // The strength of a stack of count pieces (decimal arithmetic), in 0 .. the type's effect max.
    float GetEnchantEffectValue(int32_t count) const;
    // The type's effect text filled with GetEnchantEffectValue(count); nullopt for a count below 1,
    // a row that is neither material nor sphere, or a type without text.
    std::optional<std::string> GetEnchantEffectText(int32_t count) const;

    // ---- Power-up ----

    // Experience that count power-up items give a weapon; 0 for any other type.
    int32_t GetPowerupNormalExp(int32_t count) const;
    // The bonus when the item's rarity is at least the weapon's.
    int32_t GetPowerupBonusExp(int32_t count, int32_t weaponRarity) const;
    int32_t GetPowerupTotalExp(int32_t count, int32_t weaponRarity) const;

private:
    static const MasterRowReader<MasterItem>& reader();

    // Declared with id and attribute first so that hand-built rows can name them.
    uint32_t id = 0;
    ItemAttribute attribute = ItemAttribute::None;
    std::optional<std::string> name;
    ItemType type = ItemType::None;
    ArticleCategory category = ArticleCategory::None;
    float effectValue = 0;
    float effectValue2 = 0;
    uint8_t rarity = 0;
    int32_t price = 0;
    ItemPointType pointType = ItemPointType::None;
    int32_t point = 0;
    int32_t eventPoint = 0;
    std::optional<std::string> pictName;
    std::optional<std::string> size;
    DictionaryType dictType = DictionaryType::None;
    std::optional<std::string> description;
    int32_t flags = 0;
    std::optional<std::string> date;
};

// The labels of the item-list filters.
class ItemSortFlagsExt {
public:
    // The filter's text id; None for a value that is no single filter.
    static SystemText GetLabelTextId(ItemSortFlags filter);
    static std::optional<std::string> GetLabelText(ItemSortFlags filter);
};

// The names of the picture-book categories.
class DictionaryTypeExt {
public:
    // The category's text; nullopt for None and any other value.
    static std::optional<std::string> GetText(DictionaryType type);
};

} // namespace kingdom
