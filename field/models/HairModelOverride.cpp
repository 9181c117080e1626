// HairModelOverride: reading the override lines and the hair names of a record.
#include "field/models/HairModelOverride.h"

#include <charconv>
#include <vector>

#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"

namespace kingdom {

namespace {

// A whole overrideNumber of the field; 0 when it does not read.
template <class T>
T overrideNumber(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters and values too large for T both give 0: "12x" fails the end check, and
    // "300" read as uint8_t is out of range.
    return error == std::errc() && end == text.data() + text.size() ? value : T{};
}

} // namespace

uint8_t HairModelOverride::HairData::HairNumber(AppearanceData::HairType hairType) const
{
    const auto index = static_cast<size_t>(hairType);
    // A negative enum value turns into a huge size_t in the cast, so the upper bound alone catches
    // it and the first byte is used.
    return index >= 1 && index < HairStyleCount ? HairStyle[index] : HairStyle[0];
}

std::optional<std::string> HairModelOverride::HairData::GetHairModelName(AppearanceData::HairType hairType) const
{
    return MasterCostume::GetHairModelName(ModelName, HairNumber(hairType));
}

std::optional<std::string> HairModelOverride::HairData::GetHairTextureName(AppearanceData::HairType hairType) const
{
    return MasterCostume::GetHairTextureName(TextureName, HairNumber(hairType));
}

std::optional<HairModelOverride::HairData> HairModelOverride::ParseLine(std::string_view line)
{
    std::string clean;
    for (char c : line) {
        // Blanks go from the whole line, including those inside names, so a model name can't
        // contain a space.
        if (c != '\t' && c != ' ' && c != '\r') {
            clean.push_back(c);
        }
    }
    std::vector<std::string_view> fields;
    std::string_view rest(clean);
    for (;;) {
        const size_t comma = rest.find(',');
        // On the last field comma is npos, and substr(0, npos) takes all that remains. An empty
        // field between two commas is kept, so later fields don't shift.
        fields.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    // 5 + 16 makes 21 fields the minimum; further ones are ignored.
    if (fields.size() < 5 + HairStyleCount) {
        return std::nullopt;
    }
    HairData data;
    data.Id = overrideNumber<uint32_t>(fields[0]);
    // This also skips lines whose first field is no number, such as a row of column titles, since
    // those read as 0.
    if (data.Id == 0) {
        return std::nullopt;
    }
    data.GroupId = overrideNumber<uint32_t>(fields[1]);
    data.CostumeTarget = EnumUtility::Parse<::kingdom::CostumeTarget>(fields[2]);
    data.ModelName = std::string(fields[3]);
    data.TextureName = std::string(fields[4]);
    for (size_t i = 0; i < HairStyleCount; ++i) {
        data.HairStyle[i] = overrideNumber<uint8_t>(fields[5 + i]);
    }
    return data;
}

const HairModelOverride::HairData* HairModelOverride::GetData(uint32_t groupId, ::kingdom::CostumeTarget target)
{
    if (!hairDataDic) {
        // The map is created before the resource is read. If the read gives nothing, an empty
        // table remains and later calls don't try again until Reset.
        hairDataDic = std::make_unique<std::map<uint32_t, std::map<::kingdom::CostumeTarget, HairData>>>();
        if (const std::optional<std::vector<std::string>> lines = ResourceLoad::Textlines("HairOverride")) {
            for (const std::string& line : *lines) {
                if (std::optional<HairData> data = ParseLine(line)) {
                    (*hairDataDic)[data->GroupId].try_emplace(data->CostumeTarget, *data);
                }
            }
        }
    }
    const auto group = hairDataDic->find(groupId);
    if (group == hairDataDic->end()) {
        return nullptr;
    }
    const auto record = group->second.find(target);
    // The pointer leads into the static table, which is not changed once filled, so it stays valid
    // until Reset destroys the table.
    return record == group->second.end() ? nullptr : &record->second;
}

} // namespace kingdom
