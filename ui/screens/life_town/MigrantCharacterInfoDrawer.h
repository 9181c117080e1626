// MigrantCharacterInfoDrawer: the text and item part of a migrant's card: name, sex, age, job, personality, abilities, share code, costume, accessories and enchantments.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "people/AnimalData.h"
#include "platform/engine/Component.h"
#include "server/features/MigrantCharacter.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class ItemInfoDrawer;

// Fields (paths relative to the drawer's object, each optional): "FullNameLabel", "SexLabel",
// "AgeLabel", "JobLabel", "PersonalityLabel", "AgilityLabel", "StrengthLabel", "SpiritLabel",
// "CodeLabel", "CostumeInfo", "AccessoryInfos": [5 paths], "EnchantInfos": [5 paths]; the
// formats "SexFormat", "AgePrefixFormat", "JobFormat", "PersonalityFormat", "AgilityFormat",
// "StrengthFormat", "SpiritFormat" name system texts (empty: "{0}").
class MigrantCharacterInfoDrawer : public engine::Component {
public:
    static constexpr int AccessoryInfoCount = 5;
    static constexpr int EnchantInfoCount = 5;

    std::string_view TypeName() const override { return "MigrantCharacterInfoDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(const MigrantCharacter& mc);
    void RefleshCostumeInfo();
    void RefleshAccessoryInfo();
    void RefleshEnchantInfo();
    // The format text of a system text name ("{0}" for an empty one), filled with value.
    static std::string parseFormat(const std::string& format, const std::string& value);

    const std::optional<MigrantCharacter>& Character() const { return character; }
    engine::UILabel* FullNameLabel() const { return label(fullNameLabelPath); }
    engine::UILabel* SexLabel() const { return label(sexLabelPath); }
    engine::UILabel* AgeLabel() const { return label(ageLabelPath); }
    engine::UILabel* JobLabel() const { return label(jobLabelPath); }
    engine::UILabel* PersonalityLabel() const { return label(personalityLabelPath); }
    engine::UILabel* AgilityLabel() const { return label(agilityLabelPath); }
    engine::UILabel* StrengthLabel() const { return label(strengthLabelPath); }
    engine::UILabel* SpiritLabel() const { return label(spiritLabelPath); }
    engine::UILabel* CodeLabel() const { return label(codeLabelPath); }
    ItemInfoDrawer* CostumeInfo() const { return drawer(costumeInfoPath); }
    ItemInfoDrawer* AccessoryInfo(int index) const;
    ItemInfoDrawer* EnchantInfo(int index) const;

    std::string SexFormat;
    std::string AgePrefixFormat;
    std::string JobFormat;
    std::string PersonalityFormat;
    std::string AgilityFormat;
    std::string StrengthFormat;
    std::string SpiritFormat;

private:
    engine::UILabel* label(const std::string& path) const;
    ItemInfoDrawer* drawer(const std::string& path) const;
    static void setText(engine::UILabel* label, const std::string& text);
    // The drawer without an item, its name (or enchant name) label saying so.
    static void showEmpty(ItemInfoDrawer& info, bool enchantName);

    std::string fullNameLabelPath;
    std::string sexLabelPath;
    std::string ageLabelPath;
    std::string jobLabelPath;
    std::string personalityLabelPath;
    std::string agilityLabelPath;
    std::string strengthLabelPath;
    std::string spiritLabelPath;
    std::string codeLabelPath;
    std::string costumeInfoPath;
    std::array<std::string, AccessoryInfoCount> accessoryInfoPaths;
    std::array<std::string, EnchantInfoCount> enchantInfoPaths;
    std::optional<MigrantCharacter> character;
};

} // namespace kingdom
