// CharacterInfoDrawer: the base of the drawers of a character kept outside the world (a stored slot, a migrant): the labels and formats they share and the costume, accessory and enchant rows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "economy/ItemData.h"
#include "people/being/AnimalData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Component.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class ItemInfoDrawer;
class JobTitle;

// Fields (paths relative to the drawer's object, each optional): "FullNameLabel", "SexLabel",
// "JobLabel", "PersonalityLabel", "AgilityLabel", "StrengthLabel", "SpiritLabel", "CostumeInfo",
// "AccessoryInfos": [5 paths], "EnchantInfos": [5 paths]; the formats "SexFormat",
// "AgePrefixFormat", "JobFormat", "PersonalityFormat", "AgilityFormat", "StrengthFormat",
// "SpiritFormat" name system texts (empty: "{0}").
class CharacterInfoDrawer : public engine::Component {
public:
    static constexpr int AccessoryInfoCount = 5;
    static constexpr int EnchantInfoCount = 5;

    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The format text of a system text name ("{0}" for an empty one), filled with value.
    static std::string parseFormat(const std::string& format, const std::string& value);

    engine::UILabel* FullNameLabel() const { return label(fullNameLabelPath); }
    engine::UILabel* SexLabel() const { return label(sexLabelPath); }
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

protected:
    engine::UILabel* label(const std::string& path) const;
    ItemInfoDrawer* drawer(const std::string& path) const;
    static void setText(engine::UILabel* label, const std::optional<std::string>& text);
    // The age and its stage in the age details format, behind the age prefix format.
    std::string ageText(int32_t age, const std::string& ageLevel) const;
    // The job's title for the sex ("None" without one) in the job format.
    void setJobText(const JobTitle* job, ProfileData::SexCode sex) const;

    // The costume row: the item, or the empty row for 0.
    void showCostume(uint32_t costumeItemId) const;
    // The accessory rows by accessory offset: each worn item, or the empty row.
    void showAccessories(const std::function<uint32_t(AccessoryType)>& currentAccessory) const;
    // The enchant rows below the limit are shown, each with its item or empty; the others hidden.
    void showEnchants(int32_t limit, const std::function<ItemData(int32_t)>& equipEnchant) const;

private:
    // The drawer without an item, its name (or enchant name) label saying so.
    static void showEmpty(ItemInfoDrawer& info, bool enchantName);

    std::string fullNameLabelPath;
    std::string sexLabelPath;
    std::string jobLabelPath;
    std::string personalityLabelPath;
    std::string agilityLabelPath;
    std::string strengthLabelPath;
    std::string spiritLabelPath;
    std::string costumeInfoPath;
    std::array<std::string, AccessoryInfoCount> accessoryInfoPaths;
    std::array<std::string, EnchantInfoCount> enchantInfoPaths;
};

} // namespace kingdom
