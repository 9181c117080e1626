// HairModelOverride: the table of hair models and textures that replace a citizen's own hair while certain head accessories are worn.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterCostume.h"
#include "people/looks/AppearanceData.h"

namespace kingdom {

// Read from the text resource "HairOverride": one record a line, tabs and blanks removed, fields
// split at ','. Id, GroupId, CostumeTarget, ModelName, TextureName, then one byte per hair style
// (16). A line with fewer fields, or an Id of 0, is skipped; the first record of a group and target wins.
class HairModelOverride {
public:
    static constexpr size_t HairStyleCount = 16;

    struct HairData {
        uint32_t Id = 0;
        uint32_t GroupId = 0;
        ::kingdom::CostumeTarget CostumeTarget = ::kingdom::CostumeTarget::None;
        std::string ModelName;
        std::string TextureName;
        std::array<uint8_t, HairStyleCount> HairStyle{};

        // The hair number of the style (HairStyle01 and any value outside 02..16 use the first byte).
        uint8_t HairNumber(AppearanceData::HairType hairType) const;
        std::optional<std::string> GetHairModelName(AppearanceData::HairType hairType) const;
        std::optional<std::string> GetHairTextureName(AppearanceData::HairType hairType) const;
        bool operator==(const HairData&) const = default;
    };

    // The record of the group and target; null when none. Reads the table on first use.
    static const HairData* GetData(uint32_t groupId, ::kingdom::CostumeTarget target);
    // Reads one line; none when it is to be skipped.
    static std::optional<HairData> ParseLine(std::string_view line);
    // Forgets the table (tests).
    static void Reset() { hairDataDic.reset(); }

private:
    static inline std::unique_ptr<std::map<uint32_t, std::map<::kingdom::CostumeTarget, HairData>>> hairDataDic;
};

} // namespace kingdom
