// FighterForms: the shared value forms of the exchanged fighter records.
#include "server/features/FighterForms.h"

#include "core/util/EnumUtility.h"
#include "economy/EnchantData.h"
#include "people/being/AnimalData.h"
#include "people/looks/AppearanceData.h"
#include "people/profile/JobTitle.h"
#include "server/user/UserRowFields.h"

namespace kingdom::fighter_forms {

// Converts the parts of a fighter between live objects and the text values of a JSON record.
// Writers dump a part to text, and the readers of weapon, skills and sex answer a missing or
// unreadable value with a default or a gap instead of an error. Skills are written and read
// through the same keySkills table, which keeps each key tied to one slot in both directions. The
// functions keep no state between calls.
std::optional<std::string> Present(const engine::JsonValue& record, std::string_view key)
{
    std::optional<std::string> text = engine::Json::GetString(record, key);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    return text;
}

void PutWeapon(engine::JsonValue& out, const WeaponData& weapon)
{
    if (!weapon.IsExist()) {
        return;
    }
    // The weapon is stored as a JSON text inside the record, not as a nested object, so ReadWeapon
    // has to parse it a second time.
    const std::string text = engine::Json::Dump(weapon.JsonValue());
    if (!text.empty()) {
        out["weapon"] = text;
    }
}

WeaponData ReadWeapon(const engine::JsonValue& record)
{
    const std::optional<std::string> text = Present(record, "weapon");
    const std::optional<engine::JsonValue> object = text ? engine::Json::Parse(*text) : std::nullopt;
    // An object of one or two entries counts as no weapon, just like a missing text, a text that
    // does not parse or one that is not an object.
    if (!object || !object->is_object() || object->size() <= 2) {
        return WeaponData();
    }
    return WeaponData::FromJson(*object).value_or(WeaponData());
}

WeaponData CopyWeapon(const WeaponData& weapon)
{
    if (!weapon.IsExist()) {
        return WeaponData();
    }
    return WeaponData::FromJson(weapon.JsonValue()).value_or(WeaponData());
}

void PutSkills(engine::JsonValue& out, const std::optional<SkillMap>& skills)
{
    if (!skills || skills->empty()) {
        return;
    }
    // Slots that are absent or hold no skill write no key, so a record may carry "skill1" and
    // "skill3" without "skill2".
    for (const auto& [key, slot] : keySkills) {
        auto it = skills->find(slot);
        if (it != skills->end() && it->second.IsExist()) {
            out[std::string(key)] = engine::Json::Dump(it->second.JsonValue());
        }
    }
}

SkillMap ReadSkills(const engine::JsonValue& record)
{
    SkillMap skills;
    for (const auto& [key, slot] : keySkills) {
        const std::optional<std::string> text = engine::Json::GetString(record, key);
        // An empty object "{}" has two characters and is passed over, which leaves the slot out of
        // the map.
        if (!text || text->size() < 3) {
            continue;
        }
        const std::optional<engine::JsonValue> object = engine::Json::Parse(*text);
        std::optional<SkillData> skill = object && object->is_object() ? SkillData::FromJson(*object) : std::nullopt;
        // A long enough text that gives no skill still makes an entry, holding a default
        // SkillData; a reader must therefore test the skill and not just the presence of the slot.
        skills[slot] = skill.value_or(SkillData());
    }
    return skills;
}

std::string JobText(const JobTitle* job)
{
    // A null title and an empty one give the same text, so the caller needs no null check.
    return job ? job->ToStringForSavePVP() : JobTitle().ToStringForSavePVP();
}

std::shared_ptr<JobTitle> ReadJob(const engine::JsonValue& record)
{
    auto job = std::make_shared<JobTitle>();
    // Without a text the title stays as constructed, and the result is never null, unlike that of
    // ReadFace.
    if (const std::optional<std::string> text = Present(record, "job")) {
        job->FromStringForLoadPVP(*text);
    }
    return job;
}

std::string FaceText(const AppearanceData* face)
{
    return face ? face->ToJsonString() : AppearanceData().ToJsonString();
}

std::shared_ptr<AppearanceData> ReadFace(const engine::JsonValue& record)
{
    const std::optional<std::string> text = Present(record, "face");
    return text ? std::make_shared<AppearanceData>(*text) : nullptr;
}

std::optional<std::string> EnchantText(const EnchantData* enchant)
{
    if (!enchant) {
        return std::nullopt;
    }
    std::string text = enchant->MakeJsonString();
    // An empty text becomes nullopt, so a caller sees one "nothing to write" case for both a null
    // enchantment and one without text.
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

std::shared_ptr<EnchantData> ReadEnchant(const engine::JsonValue& record, size_t minChars, bool clearLend)
{
    const std::optional<std::string> text = engine::Json::GetString(record, "enchant");
    // The length is the one check made before the text goes to the constructor: with minChars 3 a
    // "{}" gives null, with minChars 2 it is handed on.
    if (!text || text->size() < minChars) {
        return nullptr;
    }
    auto enchant = std::make_shared<EnchantData>(*text);
    if (clearLend) {
        enchant->ClearLendFlag();
    }
    return enchant;
}

std::shared_ptr<EnchantData> CopyEnchant(const EnchantData* enchant, bool clearLend)
{
    if (!enchant) {
        return nullptr;
    }
    auto copy = std::make_shared<EnchantData>(*enchant);
    // The marks are cleared on the copy, so the source enchantment keeps its own.
    if (clearLend) {
        copy->ClearLendFlag();
    }
    return copy;
}

ProfileData::SexCode ReadSex(const engine::JsonValue& record)
{
    const std::string sexName = engine::Json::GetString(record, "sex").value_or("");
    for (const EnumItem& item : EnumUtility::Items<ProfileData::SexCode>()) {
        // The match is exact, including case, and a missing key is looked up as an empty name.
        if (item.name == sexName) {
            return static_cast<ProfileData::SexCode>(item.value);
        }
    }
    return ProfileData::SexCode::Unknown;
}

uint32_t ReadLaterAccessory(const engine::JsonValue& record, std::string_view key)
{
    // A present text that does not read as an unsigned number also gives 0.
    return Present(record, key) ? user_row::Unsigned(record, key).value_or(0) : 0;
}

std::shared_ptr<AccessoryData> AccessorySet(uint32_t glass, uint32_t shoulder, uint32_t head, uint32_t hip)
{
    // The four numbers share one type, so the compiler cannot catch a swap; the order glass,
    // shoulder, head, hip is the same in AccessoryAt.
    auto set = std::make_shared<AccessoryData>();
    set->SetEquip(AccessoryType::Glass, glass);
    set->SetEquip(AccessoryType::Shoulder, shoulder);
    set->SetEquip(AccessoryType::Head, head);
    set->SetEquip(AccessoryType::Hip, hip);
    return set;
}

uint32_t AccessoryAt(AccessoryType type, uint32_t glass, uint32_t shoulder, uint32_t head, uint32_t hip)
{
    switch (type) {
    case AccessoryType::Glass: return glass;
    case AccessoryType::Shoulder: return shoulder;
    case AccessoryType::Head: return head;
    case AccessoryType::Hip: return hip;
    default: return 0;
    }
}

SkillMap ActiveSkills(const AnimalData& ad)
{
    SkillMap skills;
    for (const auto& [key, slot] : keySkills) {
        // Each of the six slots gets an entry, whatever the being holds there; PutSkills later
        // drops those without an existing skill.
        skills[slot] = ad.GetActiveSkill(slot);
    }
    return skills;
}

SkillData SkillAt(const std::optional<SkillMap>& skills, SkillSlot slot)
{
    if (!skills) {
        return SkillData::None();
    }
    const auto found = skills->find(slot);
    return found == skills->end() ? SkillData::None() : found->second;
}

} // namespace kingdom::fighter_forms
