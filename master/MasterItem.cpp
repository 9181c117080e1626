// MasterItem: the item row's fields as the download and the cache carry them, and the item rules fixed by the row.
#include "master/MasterItem.h"

#include <charconv>
#include <limits>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterRowReader.h"
#include "server/user/User.h"
#include "server/user/UserRename.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Truncated toward zero into the int range; NaN gives 0.
int32_t truncToInt(float value)
{
    // NaN is the one value that differs from itself. It has to be caught first, because it passes
    // both range tests below and converting it to int is undefined.
    if (!(value == value)) {
        return 0;
    }
    // As a float this constant is 2147483648, so the largest value that goes on to the cast is
    // 2147483520, which fits.
    if (value >= 2147483647.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// The diminishing-returns constants of the types that strengthen a value.
struct EnchantRule {
    // Up to this total a value counts in full; CalcEnchantDecay reduces only the part above it.
    float decayStart;
    // The share of the excess that still counts; 1 means no reduction.
    float decayRate;
    // Upper bound for the total after the reduction, used by CalcEnchantDecay.
    float decayMax;
    // Upper bound for the effect of one item at its count, used by GetEnchantEffectValue before
    // any reduction.
    float effectMax;
    // Format of the effect line; None means that GetEnchantEffectText gives no text for the type.
    SystemText text;
};

// The decay starts at the bound itself and has rate 1, so types without a rule are only limited to
// 25.
constexpr EnchantRule DefaultEnchant{25, 1, 25, 25, SystemText::None};

EnchantRule enchantRule(ItemType t)
{
    switch (t) {
    case ItemType::BoostAgility:
        // The bounds meet: a raw total of 25 gives 15 + 10 * 0.5 = 20, exactly the reduced
        // maximum.
        return {15, 0.5f, 20, 25, SystemText::BoostAgilityEffectFormat};
    case ItemType::BoostStrength:
        return {15, 0.5f, 20, 25, SystemText::BoostStrengthEffectFormat};
    case ItemType::BoostSpirit:
        return {15, 0.5f, 20, 25, SystemText::BoostSpiritEffectFormat};
    case ItemType::RecoveryCp:
        // Here the reduced maximum is reached well before the raw one: 4 + (10 - 4) * 0.5 = 7, so
        // raw totals from 10 to 20 all count as 7.
        return {4, 0.5f, 7, 20, SystemText::RecoveryCpEffectFormat};
    case ItemType::ComboBonus:
        return {4, 0.5f, 7, 20, SystemText::ComboBonusEffectFormat};
    case ItemType::FishingRecovery:
        return {30, 1, 30, 30, SystemText::FishingRecoveryEffectFormat};
    case ItemType::BoostJobPoint:
        return {20, 1, 20, 20, SystemText::BoostJobPointEffectFormat};
    case ItemType::BoostCharm:
        return {50, 1, 50, 50, SystemText::BoostCharmEffectFormat};
    case ItemType::ImuDye:
        return {25, 1, 25, 25, SystemText::None};
    case ItemType::BoostAddSp:
        // This type works in fractions: a raw 1 gives 0.5 + 0.5 * 0.4 = 0.7.
        return {0.5f, 0.4f, 0.7f, 1, SystemText::BoostAddSpEffectFormat};
    case ItemType::BusinessAcumen:
        return {20, 1, 20, 20, SystemText::BusinessAcumenEffectFormat};
    case ItemType::FatigueRecovery:
        return {25, 1, 25, 25, SystemText::None};
    case ItemType::Defense:
        return {15, 0.5f, 20, 25, SystemText::DefenseEffectFormat};
    case ItemType::SpecializeOneHand:
        // A raw 75 gives 35 + 40 * 0.625 = 60, again the reduced maximum.
        return {35, 0.625f, 60, 75, SystemText::SpecializeOneHandFormat};
    case ItemType::SpecializeTwoHand:
        return {35, 0.625f, 60, 75, SystemText::SpecializeTwoHandFormat};
    case ItemType::SpecializeDuelWield:
        return {30, 0.5f, 40, 50, SystemText::SpecializeDuelWieldFormat};
    case ItemType::BoostPCAgility:
        return {25, 1, 25, 25, SystemText::BoostPCAgilityEffectFormat};
    case ItemType::BoostPCStrength:
        return {25, 1, 25, 25, SystemText::BoostPCStrengthEffectFormat};
    case ItemType::BoostPCSpirit:
        return {25, 1, 25, 25, SystemText::BoostPCSpiritEffectFormat};
    case ItemType::BattleRewardRetry:
        return {25, 1, 25, 25, SystemText::BattleRewardRetryEffectFormat};
    default:
        return DefaultEnchant;
    }
}

// The shortest text that reads back as the same float ("5", "4.5", "0.7").
std::string floatText(float value)
{
    // The shortest form of a float, with sign and exponent, stays well under 32 characters, so the
    // conversion cannot run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminating zero, so the end pointer has to mark the length.
    return std::string(buffer, result.ptr);
}

// Every "{0}" of the format (also with a format part, "{0:...}") becomes the argument.
std::string fillFirstArgument(std::string_view format, std::string_view argument)
{
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        // compare shortens the piece at the end of the text, so a lone "{" in last place is simply
        // no match.
        if (format.compare(i, 2, "{0") == 0) {
            const size_t close = format.find('}', i);
            // "{0}" closes right after the digit and "{0:F1}" has a colon there; "{01}" has
            // neither and is copied as it stands.
            if (close != std::string_view::npos && (close == i + 2 || format[i + 2] == ':')) {
                out += argument;
                // Going on behind the brace keeps the inserted argument from being searched for
                // placeholders itself.
                i = close + 1;
                continue;
            }
        }
        out += format[i];
        ++i;
    }
    return out;
}

} // namespace

const MasterRowReader<MasterItem>& MasterItem::reader()
{
    using R = MasterRowReader<MasterItem>;
    // Built on the first call and shared by reading and writing. No key is marked Required here,
    // unlike in the interior table.
    static const R table{
        R::Field<&MasterItem::id>("item_id"),
        R::Field<&MasterItem::name>("name"),
        R::Field<&MasterItem::type>("type"),
        R::Field<&MasterItem::category>("category"),
        R::Field<&MasterItem::attribute>("attribute"),
        R::Field<&MasterItem::effectValue>("effect_value"),
        R::Field<&MasterItem::effectValue2>("effect_value2"),
        R::Field<&MasterItem::rarity>("rarity"),
        R::Field<&MasterItem::price>("price"),
        R::Field<&MasterItem::pointType>("point_type"),
        R::Field<&MasterItem::point>("point"),
        R::Field<&MasterItem::eventPoint>("event_point"),
        R::Field<&MasterItem::pictName>("picture"),
        R::Field<&MasterItem::size>("size"),
        R::Field<&MasterItem::dictType>("dict_type"),
        R::Field<&MasterItem::description>("description"),
        R::Field<&MasterItem::flags>("flags"),
        R::Field<&MasterItem::date>("date"),
    };
    return table;
}

std::optional<MasterItem> MasterItem::FromJson(const engine::JsonValue& row)
{
    MasterItem item;
    // On failure the partly filled item is thrown away and the caller gets nullopt.
    if (!reader().ReadJson(row, item)) {
        return std::nullopt;
    }
    return item;
}

MasterItem MasterItem::FromCache(const engine::SerialInfo& entry)
{
    MasterItem item;
    reader().ReadCache(entry, item);
    return item;
}

engine::SerialObject MasterItem::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

// ---- Derived values ----

int32_t MasterItem::RatePrice(float rate) const
{
    // A price of 0 or below comes back unchanged; otherwise the minimum of 1 below would give a
    // free item a price.
    if (price < 1) {
        return price;
    }
    const float product = static_cast<float>(price) * rate;
    int32_t p = truncToInt(product);
    // A positive price never drops to 0: price 1 at rate 0.5 gives 0.5, cut to 0, raised to 1.
    if (p <= 1) {
        p = 1;
    }
    // A raising rate must be felt even when the fraction is cut: price 5 at 1.1 gives 5.5, cut to
    // 5, returned as 6. The largest int stays as it is, since adding 1 would overflow.
    if (p == price && rate > 1.0f) {
        return p == std::numeric_limits<int32_t>::max() ? p : p + 1;
    }
    return p;
}

int32_t MasterItem::EventPoint() const
{
    // Without a boost, or with nothing to multiply, the row's own value stands.
    if (eventPoint <= 0 || !WorldData::IsBoost()) {
        return eventPoint;
    }
    const MasterLimitedEvent* active = Master::GetLimitedEventRecord();
    // A running dungeon event turns the multiplication off; with no active event the record is
    // null and the boost still applies.
    if (active && active->IsDungeon()) {
        return eventPoint;
    }
    // The product is tested in 64 bits first, and the int product is formed only when it fits.
    // 429496729 * 5 still fits; 429496730 * 5 = 2147483650 does not and gives the int maximum.
    return static_cast<int32_t>(static_cast<int64_t>(eventPoint) * 5 > std::numeric_limits<int32_t>::max()
                                    ? std::numeric_limits<int32_t>::max()
                                    : eventPoint * 5);
}

MasterItem::ItemSize MasterItem::Size() const
{
    // The size is kept as text and parsed on each call; an absent one is handed to the parser as
    // empty text.
    return EnumUtility::Parse<ItemSize>(size ? std::string_view(*size) : std::string_view());
}

ItemSortFlags MasterItem::SortFlag() const
{
    // The flags add up over independent steps, so one item can appear under several filters: an
    // ingredient of type Materials with dictionary type Plant gets both Foodstuff and Plant.
    int32_t bits = 0;
    auto set = [&bits](ItemSortFlags f) { bits |= static_cast<int32_t>(f); };
    const bool ingredient = TestFlag(Flags::Ingredient);
    switch (type) {
    case ItemType::Seed:
        set(ItemSortFlags::Seed);
        break;
    case ItemType::FishingBait:
        set(ItemSortFlags::FishingBait);
        break;
    case ItemType::Food:
    case ItemType::StatusUp:
        set(ItemSortFlags::Food);
        break;
    // The same item type splits in two here: the Ingredient flag alone decides between Foodstuff
    // and Material.
    case ItemType::Materials:
        set(ingredient ? ItemSortFlags::Foodstuff : ItemSortFlags::Material);
        break;
    case ItemType::Barber:
    case ItemType::Dye:
    case ItemType::Perfume:
    case ItemType::ImuDye:
        set(ItemSortFlags::Foppery);
        break;
    case ItemType::Costume:
        set(ItemSortFlags::Costume);
        break;
    case ItemType::Accessory:
    case ItemType::MoveSpeed:
        set(ItemSortFlags::Fitment);
        break;
    case ItemType::Jar1:
    case ItemType::Jar2:
    case ItemType::Essence1:
    case ItemType::Essence2:
        set(ItemSortFlags::Material);
        break;
    case ItemType::Interior:
        set(ItemSortFlags::Interior);
        break;
    default:
        break;
    }
    // Depends on the point type, not the item type, so it can add to a flag set above.
    if (pointType == ItemPointType::Delivery) {
        set(ItemSortFlags::Deliverables);
    }
    switch (dictType) {
    case DictionaryType::Plant:
        set(ItemSortFlags::Plant);
        break;
    case DictionaryType::Fish:
        set(ItemSortFlags::Fish);
        break;
    case DictionaryType::Mineral:
    case DictionaryType::Fossil:
    case DictionaryType::Relic:
        set(ItemSortFlags::Excavation);
        break;
    // Insect has no filter of its own, so an insect with no other flag ends up under Etc.
    default:
        break;
    }
    // This one item is listed by its id, whatever its type says.
    if (id == HairCatalogId) {
        set(ItemSortFlags::Foppery);
    }
    if (TestFlag(Flags::Gift)) {
        set(ItemSortFlags::Gift);
    }
    // Must stay the last step: Etc is given only when none of the steps above set a flag.
    if (bits == 0) {
        set(ItemSortFlags::Etc);
    }
    return static_cast<ItemSortFlags>(bits);
}

bool MasterItem::TestSortFlag(ItemSortFlags f) const
{
    // All is compared as a whole value and accepts each item before any bits are looked at. For
    // other filters one shared bit is enough, so a combined filter matches items of either kind.
    return f == ItemSortFlags::All || (static_cast<int32_t>(SortFlag()) & static_cast<int32_t>(f)) != 0;
}

SystemText MasterItem::UseButtonTextId() const
{
    // UseConfirmTextId decides over the same types, so a type that gets its own button text
    // usually needs its own case there too.
    switch (type) {
    case ItemType::Accessory:
        return SystemText::Wear;
    case ItemType::Costume:
        return SystemText::PutOn;
    case ItemType::FishingBait:
    case ItemType::MoveSpeed:
        return SystemText::Equip;
    // Named apart from the default so that a StatusUp item reads Use even if it counts as lunch.
    case ItemType::StatusUp:
        return SystemText::Use;
    case ItemType::Summons:
        return SystemText::Summon;
    default:
        return IsLunch() ? SystemText::Eat : SystemText::Use;
    }
}

SystemText MasterItem::UseConfirmTextId() const
{
    switch (type) {
    case ItemType::Accessory:
        return SystemText::ItemAccessoryConfirm;
    case ItemType::Costume:
        return SystemText::ItemCostumeConfirm;
    // Bait and MoveSpeed share one button text but have separate confirmation texts.
    case ItemType::FishingBait:
        return SystemText::ItemFishingBaitConfirm;
    case ItemType::MoveSpeed:
        return SystemText::ItemEquipConfirm;
    case ItemType::StatusUp:
        return SystemText::ItemUseConfirm;
    case ItemType::Summons:
        return SystemText::ItemSummonConfirm;
    default:
        return IsLunch() ? SystemText::ItemEatConfirm : SystemText::ItemUseConfirm;
    }
}

std::optional<std::string> MasterItem::UseButtonText() const
{
    return SystemTextExt::GetText(UseButtonTextId());
}

std::optional<std::string> MasterItem::UseConfirmText() const
{
    return SystemTextExt::GetText(UseConfirmTextId());
}

// ---- Classification ----

bool MasterItem::IsImuOnly() const
{
    // One age flag next to Imu is enough to make this false, since the item is then not for Imu
    // alone.
    return TestFlag(Flags::Imu) && !TestFlag(Flags::Baby) && !TestFlag(Flags::Child) && !TestFlag(Flags::Adult);
}

bool MasterItem::TestDisableSex(ProfileData::SexCode sex) const
{
    switch (sex) {
    case ProfileData::SexCode::Female:
        return TestFlag(Flags::DisableFemale);
    case ProfileData::SexCode::Male:
        return TestFlag(Flags::DisableMale);
    // Any other code meets no restriction, even when both disable flags are set.
    default:
        return false;
    }
}

bool MasterItem::IsDungeonBoost() const
{
    switch (type) {
    case ItemType::EnemyAvoid:
    case ItemType::TrapAvoid:
    case ItemType::StatusBoost:
    case ItemType::ExpBoost:
    case ItemType::Regenerate:
        return true;
    default:
        return false;
    }
}

bool MasterItem::IsEquipment() const
{
    return type == ItemType::Accessory || type == ItemType::Costume || type == ItemType::FishingBait ||
           type == ItemType::MoveSpeed;
}

bool MasterItem::IsMustNotHaveNPC() const
{
    // One of the four conditions suffices, each on a different ground: category, attribute or
    // type.
    return category == ArticleCategory::Charges || attribute == ItemAttribute::Enchant || type == ItemType::Skip ||
           type == ItemType::Weapon;
}

bool MasterItem::IsStoreBazaar() const
{
    // All four conditions must hold; a price below 1 keeps the item out even when its category and
    // attribute fit.
    return category != ArticleCategory::Charges && attribute == ItemAttribute::Bag && price >= 1 &&
           type != ItemType::Gibble;
}

bool MasterItem::IsCanDelivery(ItemPointType wanted) const
{
    // The point type alone is not enough: the item must also be worth more than 0 points.
    return attribute == ItemAttribute::Bag && pointType == wanted && category != ArticleCategory::Charges && point > 0;
}

bool MasterItem::IsDeliveryNPC() const
{
    // The general delivery rule comes first; the type list below only narrows it.
    if (!IsCanDelivery(ItemPointType::Delivery)) {
        return false;
    }
    return type == ItemType::Delivery || type == ItemType::Mature || type == ItemType::Jar1 || type == ItemType::Jar2;
}

std::optional<std::string> MasterItem::Name() const
{
    // The user's renames take precedence over the row's name. The list itself may be null, in
    // which case the loop is skipped.
    if (const User::RenameList& renames = User::RenameItem()) {
        for (const std::shared_ptr<UserRename>& rename : *renames) {
            if (rename && rename->ItemId() == id) {
                // The first entry for this id decides. If its name is absent or empty the search
                // ends and the row's name is used, even if a later entry has the same id.
                if (rename->Name() && !rename->Name()->empty()) {
                    return rename->Name();
                }
                break;
            }
        }
    }
    return name;
}

bool MasterItem::IsRollbackTarget() const
{
    // Only the Charges category qualifies, and two shop ids are taken out of it by number.
    if (category != ArticleCategory::Charges || id == CurrencyTradeShop2Id || id == CurrencyTradeShop4Id) {
        return false;
    }
    // Even within Charges these four types do not count as targets.
    return type != ItemType::Powerup && type != ItemType::Skip && type != ItemType::Summons && type != ItemType::Gacha;
}

uint32_t MasterItem::EffectId() const
{
    // Written as a negated test so that NaN also gives 0, along with zero and negative values.
    if (!(effectValue > 0)) {
        return 0;
    }
    // This is 2 to the 32nd, the first value that no longer fits; converting it would be
    // undefined, so the largest id is returned instead.
    if (effectValue >= 4294967296.0f) {
        return std::numeric_limits<uint32_t>::max();
    }
    // The fraction is cut: 12.7 gives id 12, and 0.5 gives 0.
    return static_cast<uint32_t>(effectValue);
}

AccessoryType MasterItem::GetAccessoryType() const
{
    // The effect value is a key into the accessory table only for this type; for others it means
    // something else and must not be looked up.
    if (type != ItemType::Accessory) {
        return AccessoryType::None;
    }
    const MasterAccessory* row = Master::GetAccessoryRecord(EffectId());
    return row ? row->Type() : AccessoryType::None;
}

bool MasterItem::IsAddHP(TrapRange range) const
{
    if (type != ItemType::Trap) {
        return false;
    }
    // The effect value is the trap's id. A missing record gives false, and the trap must heal, add
    // HP and have exactly the wanted range.
    const MasterTrap* trap = Master::GetTrapRecord(EffectId());
    return trap && trap->IsHeal() && trap->IsAddHP() && trap->Range() == range;
}

::kingdom::GardenType MasterItem::GardenType() const
{
    const uint32_t cropId = EffectId();
    // Id 0 names no crop, so it is turned away together with the wrong types before the table is
    // asked.
    if (type != ItemType::Seed || cropId == 0) {
        return ::kingdom::GardenType::None;
    }
    const MasterCrop* row = Master::GetCropRecord(cropId, 1);
    return row ? row->GardenType() : ::kingdom::GardenType::None;
}

// ---- Enchantment ----

float MasterItem::GetEnchantDecayStartValue(ItemType t)
{
    return enchantRule(t).decayStart;
}

float MasterItem::GetEnchantDecayRate(ItemType t)
{
    return enchantRule(t).decayRate;
}

float MasterItem::GetEnchantDecayEffectMax(ItemType t)
{
    return enchantRule(t).decayMax;
}

float MasterItem::GetEnchantEffectMax(ItemType t)
{
    return enchantRule(t).effectMax;
}

float MasterItem::CalcEnchantDecay(ItemType t, float value)
{
    const EnchantRule rule = enchantRule(t);
    // Only the part above the start is reduced. For BoostAgility a total of 19 becomes 15 + 4 *
    // 0.5 = 17, and 31 becomes 23, which goes to Range with the bounds 0 and 20.
    if (value > rule.decayStart) {
        value = rule.decayStart + (value - rule.decayStart) * rule.decayRate;
    }
    return EngineUtility::Range(0.0f, rule.decayMax, value);
}

float MasterItem::GetEnchantIncrease() const
{
    // For an Enchant item the second effect value is the gain per further count. Other attributes
    // report 0 even when the row fills that field.
    return attribute == ItemAttribute::Enchant ? effectValue2 : 0.0f;
}

float MasterItem::GetEnchantEffectValue(int32_t count) const
{
    // Count 0 has to end here: the Enchant formula below would otherwise subtract a step from the
    // base value.
    if (count < 1) {
        return 0;
    }
    float value = 0;
    if (attribute == ItemAttribute::Sphere) {
        // A sphere grows evenly: effect 3 at count 4 gives 12.
        value = EngineUtility::MultipleFloat(effectValue, static_cast<float>(count));
    } else if (attribute == ItemAttribute::Enchant) {
        // The first count gives the base value and each further one adds the increase: base 5 with
        // increase 2 gives 5 + 2 * 2 = 9 at count 3.
        value = EngineUtility::AddFloat(effectValue,
                                        EngineUtility::MultipleFloat(effectValue2, static_cast<float>(count - 1)));
    } else {
        return 0;
    }
    // The bound is that of a single item, effectMax. The reduction for large totals is not part of
    // this value; CalcEnchantDecay does it separately.
    return EngineUtility::Range(0.0f, GetEnchantEffectMax(type), value);
}

std::optional<std::string> MasterItem::GetEnchantEffectText(int32_t count) const
{
    // Lets through the same two attributes that GetEnchantEffectValue can compute, so no text is
    // made for a value that is 0 by default.
    if (count < 1 || (attribute != ItemAttribute::Enchant && attribute != ItemAttribute::Sphere)) {
        return std::nullopt;
    }
    const SystemText textId = enchantRule(type).text;
    // ImuDye, FatigueRecovery and types without a rule end here, although they have a numeric
    // effect.
    if (textId == SystemText::None) {
        return std::nullopt;
    }
    const std::optional<std::string> format = SystemTextExt::GetText(textId);
    if (!format) {
        return std::nullopt;
    }
    // The text shows the item's own value, before CalcEnchantDecay.
    return fillFirstArgument(*format, floatText(GetEnchantEffectValue(count)));
}

// ---- Power-up ----

int32_t MasterItem::GetPowerupNormalExp(int32_t count) const
{
    if (type != ItemType::Powerup) {
        return 0;
    }
    // The effect is cut to a whole number before multiplying: 150.9 at count 3 gives 450, not 452.
    // The product is formed unsigned because it may wrap there, while signed overflow is
    // undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(count) * static_cast<uint32_t>(truncToInt(effectValue)));
}

int32_t MasterItem::GetPowerupBonusExp(int32_t count, int32_t weaponRarity) const
{
    // The bonus needs an item at least as rare as the weapon; equal rarity is enough.
    if (type != ItemType::Powerup || Rarity() < weaponRarity) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(count) * static_cast<uint32_t>(truncToInt(effectValue2)));
}

int32_t MasterItem::GetPowerupTotalExp(int32_t count, int32_t weaponRarity) const
{
    // With count 2, effects 100 and 20 and equal rarity the total is 200 + 40 = 240; against a
    // rarer weapon it is 200. Both parts give 0 for other types, so the sum does too.
    return static_cast<int32_t>(static_cast<uint32_t>(GetPowerupNormalExp(count)) +
                                static_cast<uint32_t>(GetPowerupBonusExp(count, weaponRarity)));
}

// ---- Filter and category labels ----

SystemText ItemSortFlagsExt::GetLabelTextId(ItemSortFlags filter)
{
    // The filter is matched as a whole, not bit by bit. A combination such as SortFlag can return
    // gets None unless it equals one of the cases.
    switch (filter) {
    case ItemSortFlags::All:
        return SystemText::All;
    case ItemSortFlags::Seed:
        return SystemText::Seed;
    case ItemSortFlags::FishingBait:
        return SystemText::FishingBait;
    case ItemSortFlags::Food:
        return SystemText::Food;
    case ItemSortFlags::Deliverables:
        return SystemText::Deliverables;
    // Plant and Fish borrow the dictionary's texts, so these labels agree with those from
    // DictionaryTypeExt.
    case ItemSortFlags::Plant:
        return SystemText::DictionaryTypePlant;
    case ItemSortFlags::Fish:
        return SystemText::DictionaryTypeFish;
    case ItemSortFlags::Foodstuff:
        return SystemText::Foodstuff;
    case ItemSortFlags::Foppery:
        return SystemText::Foppery;
    case ItemSortFlags::Costume:
        return SystemText::Costume;
    case ItemSortFlags::Fitment:
        return SystemText::Fitment;
    case ItemSortFlags::Excavation:
        return SystemText::Excavation;
    case ItemSortFlags::Material:
        return SystemText::Material;
    case ItemSortFlags::Gift:
        return SystemText::Gift;
    case ItemSortFlags::Interior:
        return SystemText::Interior;
    case ItemSortFlags::Etc:
        return SystemText::Etc;
    default:
        return SystemText::None;
    }
}

std::optional<std::string> ItemSortFlagsExt::GetLabelText(ItemSortFlags filter)
{
    const SystemText id = GetLabelTextId(filter);
    // None stands for a filter without a label and is answered without a text lookup.
    if (id == SystemText::None) {
        return std::nullopt;
    }
    return SystemTextExt::GetText(id);
}

std::optional<std::string> DictionaryTypeExt::GetText(DictionaryType type)
{
    // Looked up by name: the text ids of the categories are named after them.
    std::string_view name;
    switch (type) {
    case DictionaryType::Insect:
        name = "DictionaryTypeInsect";
        break;
    case DictionaryType::Fish:
        name = "DictionaryTypeFish";
        break;
    case DictionaryType::Plant:
        name = "DictionaryTypePlant";
        break;
    case DictionaryType::Mineral:
        name = "DictionaryTypeMineral";
        break;
    case DictionaryType::Fossil:
        name = "DictionaryTypeFossil";
        break;
    case DictionaryType::Relic:
        name = "DictionaryTypeRelic";
        break;
    // A type without a name here gets no text, and no lookup is tried.
    default:
        return std::nullopt;
    }
    SystemText id = SystemText::None;
    // The link between category and text id is a string, so the compiler does not notice a renamed
    // id; the name then fails to parse and the caller gets nullopt.
    if (!SystemTextExt::tryParse(name, id)) {
        return std::nullopt;
    }
    return SystemTextExt::GetText(id);
}

} // namespace kingdom
