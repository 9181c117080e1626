// MigrantCharacterInfoDrawer: the texts of a migrant and its costume, accessory and enchant rows.
#include "ui/screens/life_town/migrants/MigrantCharacterInfoDrawer.h"

#include "core/resources/SystemTextExt.h"
#include "people/profile/JobTitle.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/Fields.h"
#include "platform/widgets/UILabel.h"

namespace kingdom {

void MigrantCharacterInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    CharacterInfoDrawer::ReadFields(fields);
    engine::Fields::Read(fields, "AgeLabel", ageLabelPath);
    engine::Fields::Read(fields, "CodeLabel", codeLabelPath);
}

// Keeps its own copy of the migrant and fills the labels from it, so the three Reflesh methods can
// redraw later without the caller's object.
void MigrantCharacterInfoDrawer::Initialize(const MigrantCharacter& mc)
{
    character = mc;
    const MigrantCharacter& c = *character;
    setText(FullNameLabel(), c.FullName().value_or(""));
    setText(SexLabel(), parseFormat(SexFormat, SystemTextExt::Text(c.IsMale() ? SystemText::AdultMale : SystemText::AdultFemale)));
    if (engine::UILabel* age = AgeLabel()) {
        age->SetText(ageText(c.Age(), c.AgeLevelText().value_or("")));
    }
    setJobText(c.Job().get(), c.Sex());
    if (engine::UILabel* personality = PersonalityLabel()) {
        // A missing personality and one with an empty text end the same way, with the text for
        // None.
        std::string text = c.Personality() ? c.Personality()->ToString() : std::string();
        if (text.empty()) {
            text = SystemTextExt::Text(SystemText::None);
        }
        personality->SetText(parseFormat(PersonalityFormat, text));
    }
    setText(AgilityLabel(), parseFormat(AgilityFormat, std::to_string(c.GetParam(AnimalData::ParamCode::Agility))));
    setText(StrengthLabel(), parseFormat(StrengthFormat, std::to_string(c.GetParam(AnimalData::ParamCode::Strength))));
    setText(SpiritLabel(), parseFormat(SpiritFormat, std::to_string(c.GetParam(AnimalData::ParamCode::Spirit))));
    // A migrant without a code empties the label, so the code of one shown earlier does not stay.
    setText(CodeLabel(), c.Code().value_or(""));
    // These three read the stored copy, so they have to come after it is set.
    RefleshCostumeInfo();
    RefleshAccessoryInfo();
    RefleshEnchantInfo();
}

// Before the first Initialize there is no migrant, and this and the two methods below leave the
// display as it is.
void MigrantCharacterInfoDrawer::RefleshCostumeInfo()
{
    if (character) {
        showCostume(character->CostumeItemId());
    }
}

void MigrantCharacterInfoDrawer::RefleshAccessoryInfo()
{
    // The callback reads through a pointer into this drawer's own copy, so it must not be used
    // after the drawer is gone.
    if (const MigrantCharacter* c = character ? &*character : nullptr) {
        showAccessories([c](AccessoryType type) { return c->GetCurrentAccessory(type); });
    }
}

void MigrantCharacterInfoDrawer::RefleshEnchantInfo()
{
    if (const MigrantCharacter* c = character ? &*character : nullptr) {
        // The migrant's own limit goes along with a lookup by index, so the number of enchant rows
        // is not fixed here.
        showEnchants(c->LimitEquipEnchant(), [c](int32_t i) { return c->GetEquipEnchant(i); });
    }
}

} // namespace kingdom
