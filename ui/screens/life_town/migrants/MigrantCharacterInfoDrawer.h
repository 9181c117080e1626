// MigrantCharacterInfoDrawer: the text and item part of a migrant's card: name, sex, age, job, personality, abilities, share code, costume, accessories and enchantments.
#pragma once

#include <optional>
#include <string>

#include "server/features/MigrantCharacter.h"
#include "ui/screens/characters/slots/CharacterInfoDrawer.h"

namespace kingdom {

// Fields: those of CharacterInfoDrawer and (paths relative to the drawer's object, each optional)
// "AgeLabel", "CodeLabel".
class MigrantCharacterInfoDrawer : public CharacterInfoDrawer {
public:
    std::string_view TypeName() const override { return "MigrantCharacterInfoDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(const MigrantCharacter& mc);
    void RefleshCostumeInfo();
    void RefleshAccessoryInfo();
    void RefleshEnchantInfo();

    const std::optional<MigrantCharacter>& Character() const { return character; }
    engine::UILabel* AgeLabel() const { return label(ageLabelPath); }
    engine::UILabel* CodeLabel() const { return label(codeLabelPath); }

private:
    std::string ageLabelPath;
    std::string codeLabelPath;
    std::optional<MigrantCharacter> character;
};

} // namespace kingdom
