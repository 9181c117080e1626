// FighterForms: the value forms that the arena's fighter record and the migrant record share: weapon, skills, job, looks and enchantment as texts.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "people/looks/AccessoryData.h"
#include "people/profile/ProfileData.h"
#include "platform/codec/JsonFwd.h"

namespace kingdom {

class AnimalData;
class AppearanceData;
class EnchantData;
class JobTitle;

namespace fighter_forms {

using SkillMap = std::map<SkillSlot, SkillData>;

// The skill slots by their keys, in the order written.
inline constexpr std::array<std::pair<std::string_view, SkillSlot>, 6> keySkills{{{"skill1", SkillSlot::Skill_1},
                                                                                   {"skill2", SkillSlot::Skill_2},
                                                                                   {"skill3", SkillSlot::Skill_3},
                                                                                   {"skill4", SkillSlot::Skill_4},
                                                                                   {"skill5", SkillSlot::Skill_5},
                                                                                   {"skillsp", SkillSlot::SpSkill}}};

// A record value that is present and not empty.
std::optional<std::string> Present(const engine::JsonValue& record, std::string_view key);

// "weapon": the weapon's JSON text when it exists; read back only from an object of more than two entries.
void PutWeapon(engine::JsonValue& out, const WeaponData& weapon);
WeaponData ReadWeapon(const engine::JsonValue& record);
// A copy made through the JSON form.
WeaponData CopyWeapon(const WeaponData& weapon);

// "skill1" .. "skillsp" for each slot holding a skill; read from texts of at least 3 characters.
void PutSkills(engine::JsonValue& out, const std::optional<SkillMap>& skills);
SkillMap ReadSkills(const engine::JsonValue& record);

// "job": the exchange text (the empty title's when none); a fresh title filled from a non-empty text.
std::string JobText(const JobTitle* job);
std::shared_ptr<JobTitle> ReadJob(const engine::JsonValue& record);
// "face": the looks' JSON text (an empty one for none); none from an empty text.
std::string FaceText(const AppearanceData* face);
std::shared_ptr<AppearanceData> ReadFace(const engine::JsonValue& record);
// "enchant": the enchantment's JSON text; read from a text of at least minChars characters. The
// migrant record clears the lend marks of what it takes (clearLend).
std::optional<std::string> EnchantText(const EnchantData* enchant);
std::shared_ptr<EnchantData> ReadEnchant(const engine::JsonValue& record, size_t minChars, bool clearLend);
// A copy (none for none).
std::shared_ptr<EnchantData> CopyEnchant(const EnchantData* enchant, bool clearLend);

// "sex" by member name; Unknown for any other text.
ProfileData::SexCode ReadSex(const engine::JsonValue& record);
// "head" and "hip", which older records lack: read only when present and not empty, else 0.
uint32_t ReadLaterAccessory(const engine::JsonValue& record, std::string_view key);
// The four accessory slots as a new set, and the item of one slot (0 for any other type).
std::shared_ptr<AccessoryData> AccessorySet(uint32_t glass, uint32_t shoulder, uint32_t head, uint32_t hip);
uint32_t AccessoryAt(AccessoryType type, uint32_t glass, uint32_t shoulder, uint32_t head, uint32_t hip);
// The being's active skill of each slot.
SkillMap ActiveSkills(const AnimalData& ad);
// The skill of the slot; the empty skill when the map is absent or holds none there.
SkillData SkillAt(const std::optional<SkillMap>& skills, SkillSlot slot);

} // namespace fighter_forms
} // namespace kingdom
