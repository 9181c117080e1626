// CharacterSlotInfoDrawer: fills the labels and item rows of one stored character record: generation, name, sex, age, job, personality, parameters, costume, accessories and enchantments.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "people/AnimalData.h"
#include "platform/engine/Component.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class ItemInfoDrawer;
class SlotPC;

// Fields (paths relative to the drawer's object, each optional): "GenerationLabel",
// "FullNameLabel", "SexLabel", "AgeDetailsLabel", "JobLabel", "PersonalityLabel", "AgilityLabel",
// "StrengthLabel", "SpiritLabel", "CostumeInfo", "AccessoryInfos": [5 paths], "EnchantInfos":
// [5 paths]; the formats "SexFormat", "AgePrefixFormat", "JobFormat", "PersonalityFormat",
// "AgilityFormat", "StrengthFormat", "SpiritFormat" name system texts (empty: "{0}").
class CharacterSlotInfoDrawer : public engine::Component {
public:
    static constexpr int AccessoryInfoCount = 5;
    static constexpr int EnchantInfoCount = 5;

    std::string_view TypeName() const override { return "CharacterSlotInfoDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(std::shared_ptr<SlotPC> slotPC);
    void RefleshCostumeInfo();
    void RefleshAccessoryInfo();
    void RefleshEnchantInfo();
    // The format filled with the parameter's value, then "+" and the enchant bonus when not 0.
    std::string getLevelString(const std::string& format, AnimalData::ParamCode code) const;
    // The format text of a system text name ("{0}" for an empty one), filled with value.
    static std::string parseFormat(const std::string& format, const std::string& value);

    const std::shared_ptr<SlotPC>& Slot() const { return slotPC; }
    engine::UILabel* GenerationLabel() const { return label(generationLabelPath); }
    engine::UILabel* FullNameLabel() const { return label(fullNameLabelPath); }
    engine::UILabel* SexLabel() const { return label(sexLabelPath); }
    engine::UILabel* AgeDetailsLabel() const { return label(ageDetailsLabelPath); }
    engine::UILabel* JobLabel() const { return label(jobLabelPath); }
    engine::UILabel* PersonalityLabel() const { return label(personalityLabelPath); }
    engine::UILabel* AgilityLabel() const { return label(agilityLabelPath); }
    engine::UILabel* StrengthLabel() const { return label(strengthLabelPath); }
    engine::UILabel* SpiritLabel() const { return label(spiritLabelPath); }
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
    static void setText(engine::UILabel* label, const std::optional<std::string>& text);
    static void showEmpty(ItemInfoDrawer& info, bool enchantName);

    std::string generationLabelPath;
    std::string fullNameLabelPath;
    std::string sexLabelPath;
    std::string ageDetailsLabelPath;
    std::string jobLabelPath;
    std::string personalityLabelPath;
    std::string agilityLabelPath;
    std::string strengthLabelPath;
    std::string spiritLabelPath;
    std::string costumeInfoPath;
    std::array<std::string, AccessoryInfoCount> accessoryInfoPaths;
    std::array<std::string, EnchantInfoCount> enchantInfoPaths;
    std::shared_ptr<SlotPC> slotPC;
};

} // namespace kingdom
