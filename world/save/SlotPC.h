// SlotPC: one stored player character of the kingdom's character slots: generation, job, profile, parameters, looks, personality, talents and enchantments.
#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "economy/ItemData.h"
#include "master/MasterItem.h"
#include "people/being/AnimalData.h"
#include "people/profile/ProfileData.h"

namespace kingdom {

class AccessoryData;
class CostumeData;
class EnchantData;
class JobTitle;
class NativeAbility;
class HumanData;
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
    // A snapshot of a character (any part may be none): the kingdom's player generation, copies
    // of every part, the hero mark on the copied profile when hero, a costume of the worn item
    // (item 0 without one or for a costume licence), a personality and talents made when missing,
    // and enchantments without lend marks.
    SlotPC(const JobTitle* job, const ProfileData* prof, const CostumeData* costume, const AccessoryData* accessory,
           const ParamArray& params, const PersonalityData* personality, const NativeAbility* talent,
           const EnchantData* enchant, bool hero);
    // Copies of every part; the costume a new one of the other's worn item.
    SlotPC(const SlotPC& other);
    SlotPC& operator=(const SlotPC&) = delete;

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
    // The enchantments as stored, none when missing.
    const std::shared_ptr<EnchantData>& EnchantRecord() const { return enchantData; }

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
    bool ChangeSkinColor(int32_t value);
    bool ChangeEyebrow(int32_t value);
    bool ChangeEyes(int32_t value);
    bool ChangeMouth(int32_t value);
    // NowCharacter for the player's own profile, FirstGeneration for generation 1, GenerationFormat
    // from generation 2 on; none otherwise and without a profile.
    std::optional<std::string> GenerationText() const;
    // FullNameFormat with the given name and the current household's name (the player's family
    // name when that is empty); none without a profile.
    std::optional<std::string> FullName() const;

    // ---- Parameters, costume and items ----

    // The code of the largest now value in code order (the earlier wins a tie); Agility when all
    // are 0 or there are no parameters.
    AnimalData::ParamCode HighestParamCode() const;
    // The worn costume item, 0 without costume.
    uint32_t CostumeItemId() const;
    // The costume row the person shows: the worn item's for the sex, else the job group's default
    // (a King's profile takes the king mark first); 0 without costume, profile or job title.
    uint32_t CostumeId();
    // The job group's default costume row for the profile; 0 without costume, profile or job.
    uint32_t DefaultCostumeId() const;
    // Item 0 always; otherwise an item with a row that TestItemFlag lets the person wear and the
    // profile accepts for the sex.
    bool IsCanEquipCostume(uint32_t itemId);
    // Wears a new costume of the item when IsCanEquipCostume; false otherwise.
    bool SetCostume(uint32_t itemId);
    bool IsCanEquipAccessory(uint32_t itemId) const;
    // An item without age flags fits anybody; Adult fits an adult, Child a child; else false.
    bool TestItemFlag(const MasterItem& item) const;
    // 101 Knight, 301 Striker, 501 Gunner by the job group; otherwise 501, 301 or 101 for a
    // highest Spirit, Strength or Agility.
    uint32_t DefaultWeaponId() const;

    // ---- Talents and enchantments ----

    // Made when missing with two talents that never match.
    const std::shared_ptr<NativeAbility>& TalentData();
    // Made when missing with LimitEquipEnchant slots.
    const std::shared_ptr<EnchantData>& Enchant();
    // False for none or a set equal to the slot's; otherwise the slot keeps a copy.
    bool SetEnchant(const EnchantData* ed);
    // The set's limit, or without one the generation clamped to 0..3.
    int32_t LimitEquipEnchant() const;
    bool IsEquipEnchant() const;
    float GetEnchantEffectValue(ItemType type) const;
    // The item of that enchant slot while it still exists; ItemData::None otherwise.
    ItemData GetEquipEnchant(int32_t offset) const;
    // The boost of the equipped set for the parameter, cut toward zero; 0 with nothing equipped.
    int32_t ParamBoost(AnimalData::ParamCode code) const;

    // ---- Accessories and personality ----

    // The accessory worn at that type, 0 without accessories.
    uint32_t GetCurrentAccessory(AccessoryType type) const;
    // Makes the accessories when missing and wears the item at that type; true.
    bool SetAccessory(AccessoryType type, uint32_t itemId);
    // Made at random when missing.
    const std::shared_ptr<PersonalityData>& Personality();
    // False when equal; otherwise the slot takes a copy of the values.
    bool SetPersonality(const PersonalityData& pd);

    // A temporary citizen of the player's current area standing for this character (a hidden arena
    // opponent of the world reused, else a new citizen), an arena opponent with the given weapon
    // and slot-to-skill table; none when no citizen could be made.
    std::shared_ptr<HumanData> CreateTempHumanData(const WeaponData& weapon, const std::map<SkillSlot, SkillData>* skills);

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
