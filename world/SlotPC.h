// SlotPC: one stored player character of the kingdom's character slots: generation, job, profile, parameters, looks, personality, talents and enchantments.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "people/AnimalData.h"
#include "people/ProfileData.h"

namespace kingdom {

class AccessoryData;
class CostumeData;
class EnchantData;
class JobTitle;
class NativeAbility;
class PersonalityData;

class SlotPC {
public:
    using ParamArray = std::array<AnimalData::Param, 3>;

    // An empty slot: generation -1, everything else none.
    SlotPC() = default;
    // A stored character from its parts (the citizen record's snapshot hands them over).
    SlotPC(int32_t generation, std::shared_ptr<JobTitle> job, std::shared_ptr<ProfileData> prof,
           std::optional<ParamArray> param, std::shared_ptr<CostumeData> costume,
           std::shared_ptr<AccessoryData> accessory, std::shared_ptr<PersonalityData> personality,
           std::shared_ptr<NativeAbility> talent, std::shared_ptr<EnchantData> enchant);

    int32_t Generation() const { return generation; }
    bool IsEmpty() const { return generation < 0; }
    const std::shared_ptr<JobTitle>& Job() const { return jobTitle; }
    const std::shared_ptr<ProfileData>& Prof() const { return profData; }
    const std::optional<ParamArray>& Params() const { return param; }
    // The parameter of that code; none without parameters.
    AnimalData::Param GetParam(AnimalData::ParamCode code) const;
    const std::shared_ptr<CostumeData>& Costume() const { return costumeData; }
    const std::shared_ptr<AccessoryData>& Accessory() const { return accessoryData; }
    const std::shared_ptr<PersonalityData>& PersonalityRecord() const { return personality; }
    const std::shared_ptr<NativeAbility>& Talent() const { return talentData; }
    const std::shared_ptr<EnchantData>& Enchant() const { return enchantData; }

    // ---- From the profile (false, 0 or none without one) ----

    bool IsHero() const;
    bool IsPlayer() const;
    bool IsMale() const;
    bool IsAdult() const;
    bool IsChild() const;
    ProfileData::SexCode Sex() const;
    ProfileData::FaceBaseType GetFaceBaseType() const;
    ProfileData::FacePartsType GetFacePartsType() const;
    std::shared_ptr<AppearanceData> Appearance() const;
    bool ChangeHairColor(int32_t value);
    bool ChangeHairStyle(int32_t value);
    bool ChangeBeard(int32_t value);
    // NowCharacter for the player's own profile, FirstGeneration for generation 1, GenerationFormat
    // from generation 2 on; none otherwise and without a profile.
    std::optional<std::string> GenerationText() const;
    // FullNameFormat with the given name and the current household's name (the player's family
    // name when that is empty); none without a profile.
    std::optional<std::string> FullName() const;

    // ---- Accessories and personality ----

    // The accessory worn at that type, 0 without accessories.
    uint32_t GetCurrentAccessory(AccessoryType type) const;
    // Makes the accessories when missing and wears the item at that type; true.
    bool SetAccessory(AccessoryType type, uint32_t itemId);
    // Made at random when missing.
    const std::shared_ptr<PersonalityData>& Personality();
    // False when equal; otherwise the slot takes a copy of the values.
    bool SetPersonality(const PersonalityData& pd);

    // generation, job title, profile, parameters, costume, accessories, personality, talents,
    // enchantments, each record behind its presence byte.
    void Save5792() const;
    // Starts from an empty slot; parameters are clamped as the parameter constructor does; the
    // enchantments are read without data correction.
    static std::shared_ptr<SlotPC> Load5792();

private:
    int32_t generation = -1;
    std::shared_ptr<JobTitle> jobTitle;
    std::shared_ptr<ProfileData> profData;
    std::optional<ParamArray> param;
    std::shared_ptr<CostumeData> costumeData;
    std::shared_ptr<AccessoryData> accessoryData;
    std::shared_ptr<PersonalityData> personality;
    std::shared_ptr<NativeAbility> talentData;
    std::shared_ptr<EnchantData> enchantData;
};

} // namespace kingdom
