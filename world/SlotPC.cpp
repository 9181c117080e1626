// SlotPC: a stored character's parts and its saved form.
#include "world/SlotPC.h"

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "economy/EnchantData.h"
#include "people/AccessoryData.h"
#include "people/CostumeData.h"
#include "people/HumanData.h"
#include "people/JobTitle.h"
#include "people/NativeAbility.h"
#include "people/PersonalityData.h"
#include "people/ProfileData.h"
#include "world/WorldData.h"

namespace kingdom {

// Each part may be null, and the accessors below answer for a missing one. The pointers are kept,
// not the objects copied, so a caller that holds on to a part shares it with the slot.
SlotPC::SlotPC(int32_t generation, std::shared_ptr<JobTitle> job, std::shared_ptr<ProfileData> prof,
               std::optional<ParamArray> param, std::shared_ptr<CostumeData> costume,
               std::shared_ptr<AccessoryData> accessory, std::shared_ptr<PersonalityData> personality,
               std::shared_ptr<NativeAbility> talent, std::shared_ptr<EnchantData> enchant)
    : generation(generation), jobTitle(std::move(job)), profData(std::move(prof)), param(std::move(param)),
      costumeData(std::move(costume)), accessoryData(std::move(accessory)), personality(std::move(personality)),
      talentData(std::move(talent)), enchantData(std::move(enchant))
{
}

bool SlotPC::IsHero() const { return profData && profData->IsHeroSlot(); }
bool SlotPC::IsPlayer() const { return profData && profData->IsPlayer(); }
bool SlotPC::IsMale() const { return profData && profData->IsMale(); }
bool SlotPC::IsAdult() const { return profData && profData->IsAdult(); }
bool SlotPC::IsChild() const { return profData && profData->IsChild(); }

ProfileData::SexCode SlotPC::Sex() const
{
    return profData ? profData->Sex() : ProfileData::SexCode::Unknown;
}

ProfileData::FaceBaseType SlotPC::GetFaceBaseType() const
{
    return profData ? profData->GetFaceBaseType() : ProfileData::FaceBaseType{};
}

ProfileData::FacePartsType SlotPC::GetFacePartsType() const
{
    return profData ? profData->GetFacePartsType() : ProfileData::FacePartsType{};
}

std::shared_ptr<AppearanceData> SlotPC::Appearance() const
{
    return profData ? profData->Appearance() : nullptr;
}

// The three changes act on the profile the slot points to, so other holders of that profile see
// them; without a profile they return false.
bool SlotPC::ChangeHairColor(int32_t value) { return profData && profData->ChangeHairColor(value); }
bool SlotPC::ChangeHairStyle(int32_t value) { return profData && profData->ChangeHairStyle(value); }
bool SlotPC::ChangeBeard(int32_t value) { return profData && profData->ChangeBeard(value); }

// The player test comes before the generation number, so the player's slot gets the
// present-character text even in generation 1. A generation of 0 or below has no text, nor has a
// slot without a profile.
std::optional<std::string> SlotPC::GenerationText() const
{
    if (!profData) {
        return std::nullopt;
    }
    if (profData->IsPlayer()) {
        return SystemTextExt::GetText(SystemText::NowCharacter);
    }
    if (generation == 1) {
        return SystemTextExt::GetText(SystemText::FirstGeneration);
    }
    if (generation >= 2) {
        std::optional<std::string> format = SystemTextExt::GetText(SystemText::GenerationFormat);
        if (!format) {
            return std::nullopt;
        }
        const size_t at = format->find("{0}");
        // Only the first "{0}" is filled, its 3 characters giving way to the number; a format
        // without one is returned as it is.
        if (at != std::string::npos) {
            format->replace(at, 3, std::to_string(generation));
        }
        return format;
    }
    return std::nullopt;
}

std::optional<std::string> SlotPC::FullName() const
{
    if (!profData) {
        return std::nullopt;
    }
    std::string family = profData->FamilyName();
    // A character without a family name takes that of the current player, so the result can change
    // with the player. With no player either, the family name goes on empty.
    if (family.empty()) {
        if (const HumanData* player = WorldData::PlayerData()) {
            family = player->FamilyName();
        }
    }
    return ProfileData::FormatFullName(profData->Name(), family);
}

uint32_t SlotPC::GetCurrentAccessory(AccessoryType type) const
{
    return accessoryData ? accessoryData->GetCurrentEquip(type) : 0;
}

bool SlotPC::SetAccessory(AccessoryType type, uint32_t itemId)
{
    // The record is made on first use, so a slot stored without accessories can still be fitted.
    // The result is true even when the item was already worn.
    if (!accessoryData) {
        accessoryData = std::make_shared<AccessoryData>();
    }
    accessoryData->SetEquip(type, itemId);
    return true;
}

// Draws a random personality on first call and keeps it, so later calls agree. Reading therefore
// can change the slot, which is why this is not const. Save5792 writes the field directly and
// draws nothing.
const std::shared_ptr<PersonalityData>& SlotPC::Personality()
{
    if (!personality) {
        personality = PersonalityData::CreateRandom();
    }
    return personality;
}

bool SlotPC::SetPersonality(const PersonalityData& pd)
{
    // Going through Personality() means there is something to compare with, even if it was only
    // just drawn. False tells the caller that nothing changed.
    if (Personality()->IsEqual(&pd)) {
        return false;
    }
    // A new copy replaces the pointer instead of altering the old object, so others that share the
    // old personality keep it as it was.
    personality = std::make_shared<PersonalityData>(pd);
    return true;
}

AnimalData::Param SlotPC::GetParam(AnimalData::ParamCode code) const
{
    const auto i = static_cast<size_t>(code);
    // A slot without parameters, or a code outside the array, gives None. A negative code turns
    // into a huge size_t and fails the same bounds test.
    return param && i < param->size() ? (*param)[i] : AnimalData::Param::None();
}

// The values carry no names, so Load5792 must read exactly these fields in this order; a change to
// one needs the same change in the other. The profile and the parameters each follow a presence
// flag.
void SlotPC::Save5792() const
{
    SaveManager::Write(generation);
    SaveManager::Write(jobTitle);
    SaveManager::Write(profData != nullptr);
    if (profData) {
        profData->Save5792();
    }
    SaveManager::Write(param.has_value());
    if (param) {
        // No count is written: the reader relies on the fixed size of ParamArray. The type of each
        // member selects how it is written, so it has to agree with the ReadUShort, ReadInt and
        // ReadShort calls in Load5792.
        for (const AnimalData::Param& p : *param) {
            SaveManager::Write(p.Now);
            SaveManager::Write(p.Max);
            SaveManager::Write(p.Exp);
            SaveManager::Write(p.Add);
            SaveManager::Write(p.Timer);
        }
    }
    SaveManager::Write(costumeData);
    SaveManager::Write(accessoryData);
    SaveManager::Write(personality);
    SaveManager::Write(talentData);
    SaveManager::Write(enchantData);
}

std::shared_ptr<SlotPC> SlotPC::Load5792()
{
    auto slot = std::make_shared<SlotPC>();
    slot->generation = SaveManager::ReadInt();
    slot->jobTitle = SaveManager::ReadJobTitle();
    if (SaveManager::ReadBool()) {
        slot->profData = ProfileData::Load5792();
    }
    if (SaveManager::ReadBool()) {
        ParamArray params;
        for (AnimalData::Param& p : params) {
            // Read into locals one by one because C++ does not fix the order in which function
            // arguments are evaluated; reads placed inside the constructor call could take the
            // values in the wrong order.
            const uint16_t now = SaveManager::ReadUShort();
            const uint16_t max = SaveManager::ReadUShort();
            const int32_t exp = SaveManager::ReadInt();
            const int16_t add = SaveManager::ReadShort();
            const int32_t timer = SaveManager::ReadInt();
            p = AnimalData::Param(now, max, exp, add, timer);
        }
        slot->param = params;
    }
    slot->costumeData = SaveManager::ReadCostumeData();
    slot->accessoryData = SaveManager::ReadAccessoryData();
    slot->personality = SaveManager::ReadPersonalityData();
    slot->talentData = SaveManager::ReadNativeAbility();
    slot->enchantData = SaveManager::ReadEnchantData(false);
    return slot;
}

} // namespace kingdom
