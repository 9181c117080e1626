// ZoneBgmTable: reading the music asset and drawing one name of an entry.
#include "field/zones/ZoneBgmTable.h"

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "platform/engine/Random.h"

namespace kingdom {

namespace {

// Turns the music asset into two lists and answers a piano index or gramophone record with one
// music name. Both lookups go through zoneBgmTable, which reads the asset once, and entryName,
// which settles the index. BgmName then draws one of the entry's names, so repeated calls may
// differ.
constexpr const char* assetPath = "Audio2/Zone/zone_bgm_table";

std::vector<ZoneBgmTable::ZoneBgmData> readList(const nlohmann::ordered_json& json, const char* key)
{
    std::vector<ZoneBgmTable::ZoneBgmData> list;
    const auto it = json.find(key);
    if (it == json.end() || !it->is_array()) {
        return list;
    }
    for (const nlohmann::ordered_json& entry : *it) {
        ZoneBgmTable::ZoneBgmData data;
        if (entry.is_object()) {
            if (const auto names = entry.find("bgmNames"); names != entry.end() && names->is_string()) {
                data.bgmNames = names->get<std::string>();
            }
        }
        // A malformed entry is kept with empty names, because dropping it would shift the index of
        // all later ones.
        list.push_back(std::move(data));
    }
    return list;
}

} // namespace

std::string ZoneBgmTable::ZoneBgmData::BgmName() const
{
    if (bgmNames.empty()) {
        return {};
    }
    std::vector<std::string> parts;
    size_t start = 0;
    // Cuts at each comma: "a,b" gives "a" from place 0 and "b" from place 2. Spaces are not
    // trimmed, and "a,,b" yields an empty middle part that can be drawn too.
    for (;;) {
        const size_t comma = bgmNames.find(',', start);
        parts.push_back(bgmNames.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return parts[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(parts.size())))];
}

const ZoneBgmTable::Table* ZoneBgmTable::zoneBgmTable()
{
    // The outer optional tells whether a read was tried, the inner pointer whether it found a
    // table. A missing asset is therefore stored as null and not loaded again until Reset.
    if (!_zoneBgmTable) {
        std::shared_ptr<const Table> read;
        ResourceLoad::AssetPtr asset = ResourceLoad::Load(assetPath);
        const std::shared_ptr<const nlohmann::ordered_json>& json = asset ? asset->Template() : nullptr;
        if (json && json->is_object() && json->value("type", std::string()) == "SO_ZoneBgmTable") {
            auto table = std::make_shared<Table>();
            table->PianoDatas = readList(*json, "PianoDatas");
            table->GramophoneDatas = readList(*json, "GramophoneDatas");
            read = std::move(table);
        }
        _zoneBgmTable = std::move(read);
    }
    return _zoneBgmTable->get();
}

namespace {

// The entry at a 0-based index, the first one past the end; the empty text for a negative index
// or an empty list.
std::string entryName(const std::vector<ZoneBgmTable::ZoneBgmData>& list, int32_t index)
{
    if (index < 0 || list.empty()) {
        return {};
    }
    // Past the end means the first entry, not a wrap: in a list of 3, both index 3 and index 7
    // give entry 0.
    const auto at = static_cast<size_t>(index) >= list.size() ? size_t{0} : static_cast<size_t>(index);
    return list[at].BgmName();
}

} // namespace

std::string ZoneBgmTable::GetBgmName(int32_t index)
{
    const Table* table = zoneBgmTable();
    return table ? entryName(table->PianoDatas, index) : std::string();
}

std::string ZoneBgmTable::GetBgmGramophoneName(int32_t record)
{
    const Table* table = zoneBgmTable();
    // Record 1 is entry 0. The test for a positive number comes before the subtraction, so that
    // cannot overflow.
    return table && record > 0 ? entryName(table->GramophoneDatas, record - 1) : std::string();
}

void ZoneBgmTable::Reset() { _zoneBgmTable.reset(); }

} // namespace kingdom
