// UserArenaData::UserArenaPlayer: the fighter record's constructors, exchange form and power points.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/util/EnumUtility.h"
#include "economy/EnchantData.h"
#include "master/Master.h"
#include "master/ItemType.h"
#include "master/MasterItem.h"
#include "master/MasterWeapon.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "server/features/UserArenaData.h"
#include "server/user/UserRowFields.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using Player = UserArenaData::UserArenaPlayer;

namespace {

// Truncation toward zero that saturates at the int range; NaN gives 0.
int32_t truncateSaturated(float value)
{
    // NaN has to be caught first: it compares false with both limits below, so it would reach the
    // cast, where converting it to an int is undefined behaviour.
    if (std::isnan(value)) {
        return 0;
    }
    // 2147483648.0f is 2 to the power 31, which a float holds exactly. The largest int,
    // 2147483647, has no exact float, so the test is made against the next whole number.
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

} // namespace

// Takes a snapshot of a live fighter. The account number is set in the initializer list, before
// the null check, so a null pc still gives a record that carries this account and leaves the other
// fields at their defaults.
Player::UserArenaPlayer(const HumanData* pc, std::optional<std::string> win) : who(WorldData::MyAccountNumber())
{
    if (!pc) {
        return;
    }
    name = pc->FullName().value_or("");
    speed = pc->GetParam(AnimalData::ParamCode::Agility).Now;
    stamina = pc->GetParam(AnimalData::ParamCode::Strength).Now;
    spirit = pc->GetParam(AnimalData::ParamCode::Spirit).Now;
    costumeId = pc->CurrentCostumeItemId();
    // A costume item id of 0 means that none is set. The default costume id is then translated to
    // the id of its item row, and the field stays 0 when the item table has no such row.
    if (costumeId == 0) {
        costumeId = wrapCostume5054(CostumeData::DefaultCostumeId(pc));
    }
    age = pc->Age();
    sex = pc->Sex();
    accessoryGlass = pc->GetCurrentAccessory(AccessoryType::Glass);
    accessoryShoulder = pc->GetCurrentAccessory(AccessoryType::Shoulder);
    accessoryHead = pc->GetCurrentAccessory(AccessoryType::Head);
    accessoryHip = pc->GetCurrentAccessory(AccessoryType::Hip);
    equipWeapon = fighter_forms::CopyWeapon(pc->Weapon());
    equipSkill = fighter_forms::ActiveSkills(*pc);
    powerPoint = CalcPowerPoint(pc);
    // The title, and the looks below, are copied into new objects, so the record does not share
    // the fighter's own. Without a source the pointer stays null.
    if (pc->GetJobTitle()) {
        job = std::make_shared<JobTitle>(*pc->GetJobTitle());
    }
    if (pc->Appearance()) {
        face = std::make_shared<AppearanceData>(*pc->Appearance());
    }
    msgWin = std::move(win);
    enchantData = fighter_forms::CopyEnchant(pc->Enchant().get(), false);
}

// Builds the same record from a save slot. As with a fighter, a null slot leaves just the account
// number set.
Player::UserArenaPlayer(const SlotPC* slot, std::optional<std::string> win) : who(WorldData::MyAccountNumber())
{
    if (!slot) {
        return;
    }
    name = slot->FullName().value_or("");
    speed = slot->GetParam(AnimalData::ParamCode::Agility).Now;
    stamina = slot->GetParam(AnimalData::ParamCode::Strength).Now;
    spirit = slot->GetParam(AnimalData::ParamCode::Spirit).Now;
    costumeId = slot->CostumeItemId();
    if (costumeId == 0) {
        costumeId = wrapCostume5054(slot->DefaultCostumeId());
    }
    // A slot without a Prof object gets age 0.
    age = slot->Prof() ? slot->Prof()->Age() : 0;
    sex = slot->Sex();
    accessoryGlass = slot->GetCurrentAccessory(AccessoryType::Glass);
    accessoryShoulder = slot->GetCurrentAccessory(AccessoryType::Shoulder);
    accessoryHead = slot->GetCurrentAccessory(AccessoryType::Head);
    accessoryHip = slot->GetCurrentAccessory(AccessoryType::Hip);
    // Weapon, skills and power points are read from the current player, not from the slot. Without
    // a current player these three fields keep their defaults, while the rest of the record is
    // still filled.
    if (const HumanData* player = WorldData::PlayerData()) {
        equipWeapon = fighter_forms::CopyWeapon(player->Weapon());
        equipSkill = fighter_forms::ActiveSkills(*player);
        powerPoint = CalcPowerPoint(player);
    }
    if (slot->Job()) {
        job = std::make_shared<JobTitle>(*slot->Job());
    }
    if (std::shared_ptr<AppearanceData> looks = slot->Appearance()) {
        face = std::make_shared<AppearanceData>(*looks);
    }
    enchantData = fighter_forms::CopyEnchant(slot->EnchantRecord().get(), false);
    msgWin = std::move(win);
}

// Reads the form that ToJson writes. The nine numbers read first are required; the remaining
// fields are read afterwards and cannot make this method refuse the record.
std::optional<Player> Player::FromJson(const engine::JsonValue& record)
{
    if (!record.is_object()) {
        return std::nullopt;
    }
    const std::optional<uint32_t> who = user_row::Unsigned(record, "who");
    const std::optional<int32_t> speed = user_row::Signed(record, "speed");
    const std::optional<int32_t> stamina = user_row::Signed(record, "stamina");
    const std::optional<int32_t> spirit = user_row::Signed(record, "spirit");
    const std::optional<int32_t> power = user_row::Signed(record, "power");
    const std::optional<uint32_t> costume = user_row::Unsigned(record, "costume");
    const std::optional<int32_t> age = user_row::Signed(record, "age");
    const std::optional<uint32_t> glass = user_row::Unsigned(record, "glass");
    const std::optional<uint32_t> shoulder = user_row::Unsigned(record, "shoulder");
    // These tests ask whether a value was read, not whether it is nonzero, so a speed of 0 passes.
    // A single unreadable number refuses the whole record, before a Player is built.
    if (!who || !speed || !stamina || !spirit || !power || !costume || !age || !glass || !shoulder) {
        return std::nullopt;
    }
    Player player;
    player.who = *who;
    player.name = engine::Json::GetString(record, "name").value_or("");
    player.speed = *speed;
    player.stamina = *stamina;
    player.spirit = *spirit;
    player.powerPoint = *power;
    player.costumeId = *costume;
    player.age = *age;
    player.sex = fighter_forms::ReadSex(record);
    player.accessoryGlass = *glass;
    player.accessoryShoulder = *shoulder;
    // Head and hip are not among the required numbers above, so a record is not refused here for
    // lacking them.
    player.accessoryHead = fighter_forms::ReadLaterAccessory(record, "head");
    player.accessoryHip = fighter_forms::ReadLaterAccessory(record, "hip");
    player.equipWeapon = fighter_forms::ReadWeapon(record);
    player.equipSkill = fighter_forms::ReadSkills(record);
    player.job = fighter_forms::ReadJob(record);
    player.face = fighter_forms::ReadFace(record);
    player.msgWin = fighter_forms::Present(record, "msg_win");
    player.enchantData = fighter_forms::ReadEnchant(record, 3, false);
    return player;
}

// Numbers are written as decimal texts, so a speed of 12 becomes "12". The keys must stay in step
// with those that FromJson reads.
engine::JsonValue Player::ToJson() const
{
    engine::JsonValue out = engine::JsonValue::object();
    out["who"] = std::to_string(who);
    out["name"] = name;
    out["speed"] = std::to_string(speed);
    out["stamina"] = std::to_string(stamina);
    out["spirit"] = std::to_string(spirit);
    out["power"] = std::to_string(powerPoint);
    out["costume"] = std::to_string(costumeId);
    out["age"] = std::to_string(age);
    out["sex"] = std::string(EnumUtility::GetName(sex));
    out["glass"] = std::to_string(accessoryGlass);
    out["shoulder"] = std::to_string(accessoryShoulder);
    out["head"] = std::to_string(accessoryHead);
    out["hip"] = std::to_string(accessoryHip);
    fighter_forms::PutWeapon(out, equipWeapon);
    fighter_forms::PutSkills(out, equipSkill);
    out["job"] = fighter_forms::JobText(job.get());
    out["face"] = fighter_forms::FaceText(face.get());
    // An empty message is left out just like a missing one, so the two cannot be told apart once
    // the record has been exchanged.
    if (msgWin && !msgWin->empty()) {
        out["msg_win"] = *msgWin;
    }
    if (enchantData) {
        // The key is written only when the enchant gives a text; otherwise the record carries no
        // "enchant" entry.
        if (std::optional<std::string> text = fighter_forms::EnchantText(enchantData.get())) {
            out["enchant"] = *text;
        }
    }
    return out;
}

// The codes are 0 for speed, 1 for stamina and 2 for spirit. Another code gives 0, which a caller
// cannot tell from a real value of 0.
int32_t Player::GetParam(int32_t code) const
{
    switch (code) {
    case 0:
        return speed;
    case 1:
        return stamina;
    case 2:
        return spirit;
    default:
        return 0;
    }
}

std::shared_ptr<CostumeData> Player::GetCostumeData() const { return std::make_shared<CostumeData>(costumeId); }

std::shared_ptr<AccessoryData> Player::GetAccessoryData() const
{
    return fighter_forms::AccessorySet(accessoryGlass, accessoryShoulder, accessoryHead, accessoryHip);
}

uint32_t Player::GetAccessory(int32_t type) const
{
    return fighter_forms::AccessoryAt(static_cast<AccessoryType>(type), accessoryGlass, accessoryShoulder, accessoryHead,
                                      accessoryHip);
}

SkillData Player::GetSkill(SkillSlot slot) const { return fighter_forms::SkillAt(equipSkill, slot); }

// Finds the item whose effect names the given costume by walking the item table from its start;
// the first matching row wins. The result is an item id, not a costume id, and 0 means no match.
// The parameter hides the member of the same name.
uint32_t Player::wrapCostume5054(uint32_t costumeId)
{
    if (costumeId == 0) {
        return 0;
    }
    for (const std::shared_ptr<MasterItem>& row : Master::Item()) {
        // Null rows are skipped. Either effect value may hold the costume id; since they are
        // compared as floats, the id is converted too, which is exact up to 16777216.
        if (row && row->IsCostume() &&
            (row->EffectValue() == static_cast<float>(costumeId) || row->EffectValue2() == static_cast<float>(costumeId))) {
            return row->Id();
        }
    }
    return 0;
}

// Adds the boosts, a skill part and the enchant bonus, multiplies the sum by a weapon rarity
// multiplier and a weapon level factor, and cuts the result to an int. A null fighter has 0
// points.
int32_t Player::CalcPowerPoint(const AnimalData* ad)
{
    if (!ad) {
        return 0;
    }
    int32_t sum = 0;
    int32_t counted = 0;
    for (const auto& [key, slot] : fighter_forms::keySkills) {
        const SkillData skill = ad->GetActiveSkill(slot);
        // The clamp keeps the table index within 0 to 5 whatever rarity the skill reports. An
        // empty or unequipped slot gives 0 and is not counted below, so it does not lower the
        // average.
        const int32_t point = skill.IsExist() && skill.IsEquipped()
                                  ? skillRarityPointTable[static_cast<size_t>(std::clamp(skill.Rarity(), 0, 5))]
                                  : 0;
        if (point >= 1) {
            ++counted;
            sum += point;
        }
    }
    // Fewer than six counted skills are scaled up to six by their average, in whole numbers. Three
    // skills with 10 points together give 10 / 3 = 3, times 6 = 18. The test on counted also
    // prevents a division by zero.
    const int32_t skillPart = counted == 6 ? sum : counted > 0 ? (sum / counted) * 6 : 0;

    const WeaponData weapon = ad->Weapon();
    // Rarities 1 to 5 become indexes 0 to 4, and values outside are pulled to the nearest end.
    // Without an equipped weapon the multiplier is neutral.
    const float multiplier = weapon.IsExist() && weapon.IsEquipped()
                                 ? weaponRarityPointTable[static_cast<size_t>(std::clamp(weapon.Rarity() - 1, 0, 4))]
                                 : 1.0f;
    int32_t maxLevel = 1;
    int32_t level = 1;
    if (weapon.IsExist()) {
        // The maximum is raised to at least 1 before it is used, both as the upper bound of the
        // clamp, which must not be below the lower one, and as the divisor below.
        maxLevel = std::max(1, weapon.LevelMax());
        level = std::clamp(weapon.Level(), 1, maxLevel);
    }
    // Level 50 of 100 gives 0.5 / 3 + 0.9, about 1.067. A full level, and also no weapon at all (1
    // of 1), gives about 1.233.
    const float factor = static_cast<float>(level) / static_cast<float>(maxLevel) / 3.0f + 0.9f;

    float bonus = 0.0f;
    if (const std::shared_ptr<EnchantData> enchant = ad->WrapEnchant()) {
        // The validity test covers just the bonus for the weapon's stance. The four effects after
        // it are added for any enchant that is present.
        if (enchant->IsValid()) {
            switch (weapon.Stance()) {
            case WeaponStance::DuelWield:
                bonus = 1.5f * enchant->GetEffectValue(ItemType::SpecializeDuelWield);
                break;
            case WeaponStance::TwoHand:
                bonus = enchant->GetEffectValue(ItemType::SpecializeTwoHand);
                break;
            case WeaponStance::OneHand:
                bonus = enchant->GetEffectValue(ItemType::SpecializeOneHand);
                break;
            default:
                break;
            }
        }
        bonus += enchant->GetEffectValue(ItemType::Defense);
        bonus += 50.0f * enchant->GetEffectValue(ItemType::BoostAddSp);
        bonus += 5.0f * enchant->GetEffectValue(ItemType::RecoveryCp);
        bonus += 5.0f * enchant->GetEffectValue(ItemType::ComboBonus);
    }
    // The cast on the first term makes the whole addition 64-bit, so large boosts do not overflow
    // an int before the conversion to float.
    const int64_t base = static_cast<int64_t>(ad->WrapAgilityBoost()) + ad->WrapStrengthBoost() + skillPart + ad->WrapSpiritBoost();
    // With no weapon, no enchant and a base of 100, this is about 1.233 * 100, cut to 123. Results
    // beyond the int range stop at its ends.
    return truncateSaturated(factor * (multiplier * (bonus + static_cast<float>(base))));
}

} // namespace kingdom
