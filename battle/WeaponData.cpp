// WeaponData: the master row's values, experience and level, power and defence in battle, the marks and the record's saved, JSON and serialized forms.
#include "battle/WeaponData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/WeaponAttributeExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/IntegerText.h"
#include "economy/EnchantData.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "master/MasterItem.h"
#include "master/MasterWeapon.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

namespace {

// Keeps a weapon as an id, its experience and its status bits, and works out the rest from the
// master row found by that id. Experience becomes a level through the row's curve, the level gives
// power and defence, and GetPower and GetDefense add the event factor and the enchant bonus on
// top. Without a row the values fall back to zero or empty. The JSON and serialized forms share
// these keys and carry the delete mark, which the saved form does not.
constexpr std::string_view keyWeaponId = "weapon_id";
constexpr std::string_view weaponKeyExp = "exp";
constexpr std::string_view keyEquipFlag = "equip_flag";
constexpr std::string_view keyDeleteFlag = "delete_flag";

// Empty master text counts as no text, so callers have a single case to test for.
std::optional<std::string> weaponNonEmpty(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Float to int toward zero, saturating.
int32_t truncate(double value)
{
    // Only NaN differs from itself. It has to be caught first, as neither the clamp nor the cast
    // gives a usable result for it.
    if (!(value == value)) {
        return 0;
    }
    // The clamp comes before the cast, because converting a double outside the int32 range is
    // undefined. 7.9 gives 7 and -7.9 gives -7.
    return static_cast<int32_t>(std::clamp(std::trunc(value), double{std::numeric_limits<int32_t>::min()},
                                           double{std::numeric_limits<int32_t>::max()}));
}

} // namespace

// Id 0 stands for no weapon. The row is looked up afresh on each call and may be null, so every
// user has to check it.
const MasterWeapon* WeaponData::row() const { return weaponId != 0 ? Master::GetWeaponRecord(weaponId) : nullptr; }

WeaponData WeaponData::Clone(const WeaponData& weapon)
{
    // Only the id, experience and status bits are handed on; the delete mark of the source is not.
    return weapon.weaponId == 0 ? WeaponData() : WeaponData(weapon.weaponId, weapon.exp, weapon.equipFlag);
}

std::optional<WeaponData> WeaponData::FromJson(const nlohmann::ordered_json& row)
{
    // The second argument matches the byte size of the field that the value is cast to further
    // down: 4, 4 and 1.
    const std::optional<uint64_t> id = IntegerText::Unsigned(engine::Json::GetString(row, keyWeaponId), 4);
    const std::optional<int64_t> experience = IntegerText::Signed(engine::Json::GetString(row, weaponKeyExp), 4);
    const std::optional<uint64_t> status = IntegerText::Unsigned(engine::Json::GetString(row, keyEquipFlag), 1);
    if (!id || !experience || !status) {
        return std::nullopt;
    }
    WeaponData weapon(static_cast<uint32_t>(*id), static_cast<int32_t>(*experience), static_cast<uint8_t>(*status));
    // The delete flag may be absent, but one that is present and unreadable rejects the whole
    // record. Any number other than 0 means deleted.
    if (engine::Json::Has(row, keyDeleteFlag)) {
        const std::optional<int64_t> flag = IntegerText::Signed(engine::Json::GetString(row, keyDeleteFlag), 4);
        if (!flag) {
            return std::nullopt;
        }
        weapon.isDelete = *flag != 0;
    }
    // A record just read matches its source, so it starts without the change mark.
    weapon.changed = false;
    return weapon;
}

nlohmann::ordered_json WeaponData::JsonValue() const
{
    // Numbers are written as decimal text, because FromJson reads these members as strings.
    nlohmann::ordered_json json = {{std::string(keyWeaponId), std::to_string(weaponId)},
                                   {std::string(weaponKeyExp), std::to_string(exp)},
                                   {std::string(keyEquipFlag), std::to_string(equipFlag)}};
    // The key is left out for a weapon that is not deleted, which FromJson reads back as not
    // deleted.
    if (isDelete) {
        json[std::string(keyDeleteFlag)] = "1";
    }
    return json;
}

engine::SerialObject WeaponData::GetObjectData() const
{
    engine::SerialObject object{std::string(SerialTypeName), {}};
    object.members.insert_or_assign(std::string(keyWeaponId), engine::SerialValue(weaponId));
    object.members.insert_or_assign(std::string(weaponKeyExp), engine::SerialValue(exp));
    // The status byte is widened to match GetUInt32 in FromSerial.
    object.members.insert_or_assign(std::string(keyEquipFlag), engine::SerialValue(uint32_t{equipFlag}));
    if (isDelete) {
        object.members.insert_or_assign(std::string(keyDeleteFlag), engine::SerialValue(int32_t{1}));
    }
    return object;
}

std::optional<WeaponData> WeaponData::FromSerial(engine::SerialInfo& info)
{
    const uint32_t id = info.GetUInt32(keyWeaponId);
    const int32_t experience = info.GetInt32(weaponKeyExp);
    const uint32_t status = info.GetUInt32(keyEquipFlag);
    // Has is asked first, so an absent delete flag is never read.
    const bool deleted = info.Has(keyDeleteFlag) && info.GetInt32(keyDeleteFlag) != 0;
    // One check after all the reads covers each of them. The range test must precede the cast to a
    // byte, where 256 would turn into 0.
    if (info.Failed() || status > std::numeric_limits<uint8_t>::max()) {
        return std::nullopt;
    }
    WeaponData weapon(id, experience, static_cast<uint8_t>(status));
    weapon.isDelete = deleted;
    weapon.changed = false;
    return weapon;
}

void WeaponData::SetEquipped(bool isEquipped)
{
    const uint8_t bit = static_cast<uint8_t>(StatusFlag::Equip);
    const uint8_t next = isEquipped ? static_cast<uint8_t>(equipFlag | bit) : static_cast<uint8_t>(equipFlag & ~bit);
    // Setting the state the weapon already has leaves the change mark alone.
    if (next != equipFlag) {
        equipFlag = next;
        changed = true;
    }
}

void WeaponData::SetFavorite(bool favorite)
{
    const uint8_t bit = static_cast<uint8_t>(StatusFlag::Favorite);
    // Touches the favourite bit alone, so the equip bit in the same byte survives.
    equipFlag = favorite ? static_cast<uint8_t>(equipFlag | bit) : static_cast<uint8_t>(equipFlag & ~bit);
}

// Takes the experience as an argument, so a level can also be worked out for an amount the weapon
// does not have. The row's highest level is passed along as the limit.
int32_t WeaponData::GetLevel(int32_t experience) const
{
    const MasterWeapon* r = row();
    return r ? Master::GetLevelFromExp(r->ExpId(), experience, r->LevelMax()) : 0;
}

int32_t WeaponData::LevelMax() const
{
    const MasterWeapon* r = row();
    return r ? r->LevelMax() : 0;
}

// The experience gained within the current level: with 130 in total and a level that starts at 100
// it is 30.
int32_t WeaponData::ExpNow() const
{
    const MasterWeapon* r = row();
    return r ? exp - Master::GetExpFromLevel(r->ExpId(), Level()) : 0;
}

// The whole step recorded for the current level, not reduced by what ExpNow already counts.
int32_t WeaponData::ExpNext() const
{
    const MasterWeapon* r = row();
    const MasterExp* curve = r ? Master::GetExpRecord(r->ExpId(), Level()) : nullptr;
    return curve ? curve->NextExp() : 0;
}

uint32_t WeaponData::ExpId() const
{
    const MasterWeapon* r = row();
    return r ? r->ExpId() : 0;
}

int32_t WeaponData::ExpMax() const
{
    const MasterWeapon* r = row();
    if (!r || r->LevelMax() < 1) {
        return 0;
    }
    int64_t sum = 0;
    // The highest level's own step is included: steps of 10, 20 and 30 with a highest level of 3
    // give 60. A level without a record adds nothing.
    for (int32_t level = 1; level <= r->LevelMax(); ++level) {
        if (const MasterExp* curve = Master::GetExpRecord(r->ExpId(), level)) {
            sum += curve->NextExp();
        }
    }
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Returns true only for the call that brings the weapon to its highest level. Once there, or for a
// value of zero or less, nothing changes and the result is false.
bool WeaponData::AddExp(int32_t value)
{
    if (value <= 0 || IsLevelMax()) {
        return false;
    }
    // The sum is formed in 64 bits, so a large gain stops at the int32 maximum instead of
    // overflowing.
    exp = static_cast<int32_t>(std::min<int64_t>(int64_t{exp} + value, std::numeric_limits<int32_t>::max()));
    changed = true;
    return IsLevelMax();
}

// Level 1 has the base power and each further level adds one rise: 100 with a rise of 5 gives 115
// at level 4. Levels below 1 also give the base power.
int32_t WeaponData::getPowerFromLevel(int32_t power, int32_t risePower, int32_t level)
{
    if (level < 2) {
        return power;
    }
    return static_cast<int32_t>(int64_t{power} + int64_t{risePower} * (level - 1));
}

int32_t WeaponData::GetPowerFromLevel(int32_t level) const
{
    const MasterWeapon* r = row();
    return r ? r->PowerAt(level) : 0;
}

int32_t WeaponData::GetDefenseFromLevel(int32_t level) const
{
    const MasterWeapon* r = row();
    return r ? r->DefenseAt(level) : 0;
}

// The fraction is dropped: a factor of 1.5 on a power of 75 is 112.5 and gives 112. A factor of 0
// gives 0, whereas EventDefense then keeps the normal defence.
int32_t WeaponData::EventPower() const
{
    return truncate(static_cast<double>(EventMag() * static_cast<float>(GetPowerFromLevel(Level()))));
}

int32_t WeaponData::EventDefense() const
{
    const float mag = EventMag();
    const int32_t defense = GetDefenseFromLevel(Level());
    return mag > 0.0f ? truncate(static_cast<double>(mag * static_cast<float>(defense))) : defense;
}

int32_t WeaponData::GetPower(const WeaponData& weapon, const EnchantData* enchant, bool isEvent)
{
    if (!weapon.IsExist()) {
        return 0;
    }
    int64_t power = isEvent ? weapon.EventPower() : weapon.GetPowerFromLevel(weapon.Level());
    if (enchant) {
        // Stays empty for a stance other than these three, and the enchant then adds no power.
        std::optional<ItemType> special;
        switch (weapon.Stance()) {
        case WeaponStance::OneHand: special = ItemType::SpecializeOneHand; break;
        case WeaponStance::TwoHand: special = ItemType::SpecializeTwoHand; break;
        case WeaponStance::DuelWield: special = ItemType::SpecializeDuelWield; break;
        default: break;
        }
        if (special) {
            const float decayed = MasterItem::CalcEnchantDecay(*special, enchant->GetEffectValue(*special));
            // One and a half times the decayed effect, cut to a whole number before it is added: 5
            // gives 7.5 and adds 7.
            power += truncate(1.5 * static_cast<double>(decayed));
        }
    }
    // A negative enchant effect can lower the power, but not below 0.
    return static_cast<int32_t>(std::clamp<int64_t>(power, 0, std::numeric_limits<int32_t>::max()));
}

int32_t WeaponData::GetDefense(const WeaponData& weapon, const EnchantData* enchant, bool isEvent)
{
    if (!weapon.IsExist()) {
        return 0;
    }
    int64_t defense = isEvent ? weapon.EventDefense() : weapon.GetDefenseFromLevel(weapon.Level());
    if (enchant) {
        // Unlike the power bonus, this one does not depend on the stance and has no factor of 1.5.
        defense += truncate(static_cast<double>(
            MasterItem::CalcEnchantDecay(ItemType::Defense, enchant->GetEffectValue(ItemType::Defense))));
    }
    // Defence may end up negative; only the int32 range limits it.
    return static_cast<int32_t>(
        std::clamp<int64_t>(defense, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The row's value, or the type's empty value without a row.
#define KINGDOM_WEAPON_FORWARD(Result, Name, Expr)                                                   \
    Result WeaponData::Name() const                                                                  \
    {                                                                                                \
        const MasterWeapon* r = row();                                                               \
        return r ? Result(Expr) : Result{};                                                          \
    }
// Expr can use r freely, since it is evaluated only when a row was found. The SkillAttribute type
// is written with its full namespace because, inside the method's body, the member function of the
// same name hides it.
KINGDOM_WEAPON_FORWARD(std::optional<std::string>, Name, r->Name())
KINGDOM_WEAPON_FORWARD(WeaponAttribute, Attribute, r->Attribute())
KINGDOM_WEAPON_FORWARD(::kingdom::SkillAttribute, SkillAttribute, WeaponAttributeExt::GetSkillAttribute(r->Attribute()))
KINGDOM_WEAPON_FORWARD(int32_t, Rarity, r->Rarity())
KINGDOM_WEAPON_FORWARD(bool, IsRarityNormal, r->IsRarityNormal())
KINGDOM_WEAPON_FORWARD(bool, IsRarityNormalPlus, r->IsRarityNormalPlus())
KINGDOM_WEAPON_FORWARD(bool, IsRarityRare, r->IsRarityRare())
KINGDOM_WEAPON_FORWARD(bool, IsRarityRarePlus, r->IsRarityRarePlus())
KINGDOM_WEAPON_FORWARD(bool, IsRarityLegend, r->IsRarityLegend())
KINGDOM_WEAPON_FORWARD(bool, IsRarityLegendPlus, r->IsRarityLegendPlus())
KINGDOM_WEAPON_FORWARD(WeaponStance, Stance, r->Stance())
KINGDOM_WEAPON_FORWARD(int32_t, Cp, r->Cp())
KINGDOM_WEAPON_FORWARD(int32_t, Hit, r->Hit())
KINGDOM_WEAPON_FORWARD(int32_t, Dodge, r->Dodge())
KINGDOM_WEAPON_FORWARD(int32_t, Critical, r->Critical())
KINGDOM_WEAPON_FORWARD(std::optional<std::string>, RightModelName, weaponNonEmpty(r->RightModelName()))
KINGDOM_WEAPON_FORWARD(std::optional<std::string>, LeftModelName, weaponNonEmpty(r->LeftModelName()))
KINGDOM_WEAPON_FORWARD(std::optional<std::string>, IconName, weaponNonEmpty(r->IconName()))
KINGDOM_WEAPON_FORWARD(std::optional<std::string>, Description, weaponNonEmpty(r->Description()))
KINGDOM_WEAPON_FORWARD(float, EventMag, r->EventMag())
KINGDOM_WEAPON_FORWARD(uint32_t, Point, r->Point())
KINGDOM_WEAPON_FORWARD(bool, IsCanRecycle, r->IsCanRecycle())
#undef KINGDOM_WEAPON_FORWARD

std::optional<std::string> WeaponData::EventRightModelName() const
{
    const MasterWeapon* r = row();
    if (!r) {
        return std::nullopt;
    }
    // An empty event model falls back to the normal one, which may itself be absent. Each hand
    // falls back on its own, so an event model on one side can go with a normal one on the other.
    return r->EventRightModelName().empty() ? RightModelName() : std::optional<std::string>(r->EventRightModelName());
}

std::optional<std::string> WeaponData::EventLeftModelName() const
{
    const MasterWeapon* r = row();
    if (!r) {
        return std::nullopt;
    }
    return r->EventLeftModelName().empty() ? LeftModelName() : std::optional<std::string>(r->EventLeftModelName());
}

void WeaponData::Save5792() const
{
    // Load5792 reads by position, so the order and types of these three writes must match its
    // reads.
    SaveManager::Write(weaponId);
    SaveManager::Write(exp);
    SaveManager::Write(equipFlag);
}

WeaponData WeaponData::Load5792()
{
    // Each value is read into a local first, because C++ does not fix the order in which
    // constructor arguments are evaluated; reads placed there could take the fields in the wrong
    // order.
    const uint32_t id = SaveManager::ReadUInt();
    const int32_t experience = SaveManager::ReadInt();
    const uint8_t status = SaveManager::ReadByte();
    return WeaponData(id, experience, status);
}

} // namespace kingdom
