// CharacterSlotInfoDrawer: the texts of a stored character and its costume, accessory and enchant rows.
#include "ui/screens/characters/slots/CharacterSlotInfoDrawer.h"

#include "core/resources/SystemTextExt.h"
#include "people/profile/JobTitle.h"
#include "people/profile/PersonalityData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Fields.h"
#include "platform/widgets/UILabel.h"
#include "world/save/SlotPC.h"

namespace kingdom {

// Writes one stored character's data into the labels and item rows of its drawer. Initialize keeps
// the slot, fills the text labels and ends with the three Reflesh methods, which can also be
// called alone to redraw one group after the record has changed. Label paths, formats and the
// drawing of the rows come from the base drawer. Without a slot nothing is drawn.
void CharacterSlotInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    CharacterInfoDrawer::ReadFields(fields);
    engine::Fields::Read(fields, "GenerationLabel", generationLabelPath);
    engine::Fields::Read(fields, "AgeDetailsLabel", ageDetailsLabelPath);
}

std::string CharacterSlotInfoDrawer::getLevelString(const std::string& format, AnimalData::ParamCode code) const
{
    if (!slotPC) {
        return std::string();
    }
    // The bonus follows the whole filled format: a value of 12 with a bonus of 3 under a format of
    // just the number gives "12+3", and a bonus of 0 adds nothing.
    std::string text = parseFormat(format, std::to_string(slotPC->GetParam(code).Now));
    if (const int32_t boost = slotPC->ParamBoost(code); boost != 0) {
        text += "+" + std::to_string(boost);
    }
    return text;
}

void CharacterSlotInfoDrawer::Initialize(std::shared_ptr<SlotPC> slot)
{
    slotPC = std::move(slot);
    // A null slot leaves the labels with their earlier texts, and the Reflesh methods then do
    // nothing until a slot is set.
    if (!slotPC) {
        return;
    }
    const std::shared_ptr<ProfileData>& profile = slotPC->Prof();
    const ProfileData::SexCode sex = slotPC->Sex();
    setText(GenerationLabel(), slotPC->GenerationText());
    setText(FullNameLabel(), slotPC->FullName());
    setText(SexLabel(), parseFormat(SexFormat, SystemTextExt::Text(slotPC->IsMale() ? SystemText::Male : SystemText::Female)));
    if (engine::UILabel* age = AgeDetailsLabel()) {
        // A record without a profile is shown with age 0 and no age level text.
        age->SetText(ageText(profile ? profile->Age() : 0, profile ? profile->AgeLevelText().value_or("") : std::string()));
    }
    setJobText(slotPC->Job().get(), sex);
    if (engine::UILabel* personality = PersonalityLabel()) {
        const std::shared_ptr<PersonalityData>& record = slotPC->PersonalityRecord();
        // A missing personality is written out as the "none" text, so the label does not keep the
        // previous character's.
        personality->SetText(
            parseFormat(PersonalityFormat, record ? record->ToString() : SystemTextExt::Text(SystemText::None)));
    }
    setText(AgilityLabel(), getLevelString(AgilityFormat, AnimalData::ParamCode::Agility));
    setText(StrengthLabel(), getLevelString(StrengthFormat, AnimalData::ParamCode::Strength));
    setText(SpiritLabel(), getLevelString(SpiritFormat, AnimalData::ParamCode::Spirit));
    RefleshCostumeInfo();
    RefleshAccessoryInfo();
    RefleshEnchantInfo();
}

void CharacterSlotInfoDrawer::RefleshCostumeInfo()
{
    if (slotPC) {
        // The id is 0 for a character without a costume item and is passed on as it is.
        showCostume(slotPC->CostumeItemId());
    }
}

void CharacterSlotInfoDrawer::RefleshAccessoryInfo()
{
    if (const SlotPC* slot = slotPC.get()) {
        // The lambda holds a plain pointer, which stays valid during the call because slotPC owns
        // the record.
        showAccessories([slot](AccessoryType type) { return slot->GetCurrentAccessory(type); });
    }
}

void CharacterSlotInfoDrawer::RefleshEnchantInfo()
{
    if (const SlotPC* slot = slotPC.get()) {
        // The record's own limit sets how many enchant places are drawn, and the lambda fetches
        // the entry for each index asked for.
        showEnchants(slot->LimitEquipEnchant(), [slot](int32_t i) { return slot->GetEquipEnchant(i); });
    }
}

} // namespace kingdom
