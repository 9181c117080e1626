// SlotPC: a stored character's parts and its saved form.
#include "world/SlotPC.h"

#include "core/storage/SaveManager.h"
#include "economy/EnchantData.h"
#include "people/AccessoryData.h"
#include "people/CostumeData.h"
#include "people/JobTitle.h"
#include "people/NativeAbility.h"
#include "people/PersonalityData.h"
#include "people/ProfileData.h"

namespace kingdom {

SlotPC::SlotPC(int32_t generation, std::shared_ptr<JobTitle> job, std::shared_ptr<ProfileData> prof,
               std::optional<ParamArray> param, std::shared_ptr<CostumeData> costume,
               std::shared_ptr<AccessoryData> accessory, std::shared_ptr<PersonalityData> personality,
               std::shared_ptr<NativeAbility> talent, std::shared_ptr<EnchantData> enchant)
    : generation(generation), jobTitle(std::move(job)), profData(std::move(prof)), param(std::move(param)),
      costumeData(std::move(costume)), accessoryData(std::move(accessory)), personality(std::move(personality)),
      talentData(std::move(talent)), enchantData(std::move(enchant))
{
}

AnimalData::Param SlotPC::GetParam(AnimalData::ParamCode code) const
{
    const auto i = static_cast<size_t>(code);
    return param && i < param->size() ? (*param)[i] : AnimalData::Param::None();
}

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
