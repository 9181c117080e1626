// MigrantCharacter: one migrant, the copy of an adult citizen that the server keeps for another kingdom, with its exchange form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "economy/ItemData.h"
#include "people/looks/AccessoryData.h"
#include "people/being/AnimalData.h"
#include "people/profile/ProfileData.h"
#include "platform/codec/JsonFwd.h"
#include "server/features/FighterForms.h"

namespace kingdom {

class AppearanceData;
class CostumeData;
class EnchantData;
class HumanData;
class JobTitle;
class NativeAbility;
class PersonalityData;
class SlotPC;

// A record has a code once the server stored it; one built on the device has none. A costume
// licence is never kept as the costume, and the enchantments never keep a lend mark.
class MigrantCharacter {
public:
    MigrantCharacter() = default;
    // From a citizen; none leaves every field at its default.
    explicit MigrantCharacter(const HumanData* man);
    // From a stored character slot; the weapon and skills come from the player citizen (none
    // without one), because they belong to the account.
    explicit MigrantCharacter(SlotPC* slot);
    // A record of an answer; nullopt when a required number ("migrant_id", "user_id", "speed",
    // "stamina", "spirit", "costume", "age", "glass", "shoulder") is missing or does not read.
    static std::optional<MigrantCharacter> FromJson(const engine::JsonValue& record);
    // The exchange form: an object of texts in the order written.
    engine::JsonValue ToJson() const;

    uint32_t MigrantId() const { return migId; }
    const std::optional<std::string>& Code() const { return code; }
    uint32_t Owner() const { return owner; }
    const std::string& NameFirst() const { return nameFirst; }
    const std::string& NameFamily() const { return nameFamily; }
    std::optional<std::string> FullName() const;
    uint32_t CostumeItemId() const { return costumeId; }
    int32_t OriginalAge() const { return age; }
    ProfileData::SexCode Sex() const { return sex; }
    const std::shared_ptr<JobTitle>& Job() const { return job; }
    const std::shared_ptr<AppearanceData>& GetAppearanceData() const { return face; }
    const std::shared_ptr<PersonalityData>& Personality() const { return personality; }
    const std::shared_ptr<NativeAbility>& TalentData() const { return talentData; }
    const WeaponData& GetWeapon() const { return equipWeapon; }
    const std::shared_ptr<EnchantData>& GetEnchantData() const { return baseEnchantData; }
    // Takes a copy without lend marks (none for none).
    void SetEnchantData(const EnchantData* value);

    // speed, stamina or spirit for Agility, Strength, Spirit; 0 for any other code.
    int32_t GetParam(AnimalData::ParamCode code) const;
    // A downloaded record's age is kept within [adult, old - 1]; one built here is as stored.
    int32_t Age() const;
    bool IsPrime() const;
    bool IsOld() const;
    bool IsFemale() const { return sex == ProfileData::SexCode::Female; }
    bool IsMale() const { return sex == ProfileData::SexCode::Male; }
    std::optional<std::string> AgeLevelText() const;
    ProfileData::FaceBaseType GetFaceBaseType() const;
    ProfileData::FacePartsType GetFacePartsType() const;
    // The costume record of the worn item, made on first use and kept.
    const std::shared_ptr<CostumeData>& GetCostumeData() const;
    // The costume row shown: the worn item's for the sex, else the default of its group (School
    // for a pupil's title, Traveler for a downloaded record or one without title, else the title's).
    uint32_t CostumeId() const;
    std::shared_ptr<AccessoryData> GetAccessoryData() const;
    uint32_t GetCurrentAccessory(AccessoryType type) const;
    // The empty skill when the slot holds none.
    SkillData GetSkill(SkillSlot slot) const;
    int32_t LimitEquipEnchant() const;
    // The item at that position while it still exists; the empty item otherwise.
    ItemData GetEquipEnchant(int32_t ofs) const;

private:
    void setCostume(uint32_t itemId);

    uint32_t migId = 0;
    std::optional<std::string> code;
    uint32_t owner = 0;
    std::string nameFirst;
    std::string nameFamily;
    int32_t speed = 0;
    int32_t stamina = 0;
    int32_t spirit = 0;
    uint32_t costumeId = 0;
    mutable std::shared_ptr<CostumeData> cacheCostumeData;
    int32_t age = 0;
    ProfileData::SexCode sex = ProfileData::SexCode::Unknown;
    uint32_t accessoryGlass = 0;
    uint32_t accessoryShoulder = 0;
    uint32_t accessoryHead = 0;
    uint32_t accessoryHip = 0;
    WeaponData equipWeapon;
    std::optional<fighter_forms::SkillMap> equipSkill;
    std::shared_ptr<JobTitle> job;
    std::shared_ptr<AppearanceData> face;
    std::shared_ptr<PersonalityData> personality;
    std::shared_ptr<NativeAbility> talentData;
    std::shared_ptr<EnchantData> baseEnchantData;
};

} // namespace kingdom
