// CharacterSlotInfoDrawer: fills the labels and item rows of one stored character record: generation, name, sex, age, job, personality, parameters, costume, accessories and enchantments.
#pragma once

#include <memory>
#include <string>

#include "people/being/AnimalData.h"
#include "ui/screens/characters/slots/CharacterInfoDrawer.h"

namespace kingdom {

class SlotPC;

// Fields: those of CharacterInfoDrawer and (paths relative to the drawer's object, each optional)
// "GenerationLabel", "AgeDetailsLabel".
class CharacterSlotInfoDrawer : public CharacterInfoDrawer {
public:
    std::string_view TypeName() const override { return "CharacterSlotInfoDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(std::shared_ptr<SlotPC> slotPC);
    void RefleshCostumeInfo();
    void RefleshAccessoryInfo();
    void RefleshEnchantInfo();
    // The format filled with the parameter's value, then "+" and the enchant bonus when not 0.
    std::string getLevelString(const std::string& format, AnimalData::ParamCode code) const;

    const std::shared_ptr<SlotPC>& Slot() const { return slotPC; }
    engine::UILabel* GenerationLabel() const { return label(generationLabelPath); }
    engine::UILabel* AgeDetailsLabel() const { return label(ageDetailsLabelPath); }

private:
    std::string generationLabelPath;
    std::string ageDetailsLabelPath;
    std::shared_ptr<SlotPC> slotPC;
};

} // namespace kingdom
