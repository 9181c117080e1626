// Zone: the help table read from "ZoneHelp" and the choice inside a description.
#include <algorithm>
#include <cctype>
#include <vector>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "economy/FruitData.h"
#include "field/Zone.h"
#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

namespace {

// Turns the "ZoneHelp" text into rows keyed by tag text and picks one value out of a description
// that holds a choice. Both use the same splitter: a row is cut at '^' into at most six fields
// (tag, name, action, description, icon, option), a choice at '|' into keys and values. The table
// is static and shared by the zones, while a choice is worked out anew from the player, the drops,
// the date and the zone's placed thing.
constexpr size_t maxFields = 6;

// Splits at every separator, keeping empty fields.
std::vector<std::string> split(std::string_view text, char separator, size_t limit = std::string::npos)
{
    std::vector<std::string> fields;
    size_t start = 0;
    // At the limit the rest of the text is dropped, not left in the last field. Even an empty text
    // gives one empty field, so front() is valid on the result.
    while (fields.size() < limit) {
        const size_t at = text.find(separator, start);
        fields.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            break;
        }
        start = at + 1;
    }
    return fields;
}

std::optional<std::string> field(const std::vector<std::string>& fields, size_t index)
{
    // An absent field differs from an empty one: "Chair^^Sit" has an empty name but no description
    // at all.
    return index < fields.size() ? std::optional<std::string>(fields[index]) : std::nullopt;
}

std::string lower(std::string text)
{
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool holds(const HumanData& player, uint32_t itemId) { return player.CountItem(itemId) != 0; }

} // namespace

Zone::ZoneHelp::ZoneHelp(WorldData::Tag tag, std::optional<std::string> name, std::optional<std::string> action,
                         std::optional<std::string> description, std::optional<std::string> iconName,
                         std::optional<std::string> option)
    : tag(tag), name(std::move(name)), action(std::move(action)), description(std::move(description)),
      iconName(std::move(iconName)), option(std::move(option))
{
}

const Zone::HelpTable& Zone::helpTable()
{
    if (table) {
        return *table;
    }
    table = std::make_unique<HelpTable>(); // kept even when the resource is missing
    const auto lines = ResourceLoad::Textlines(LanguageSettings::GetResourceFileName({}, "ZoneHelp", {}));
    if (!lines) {
        return *table;
    }
    for (const std::string& line : *lines) {
        const std::vector<std::string> fields = split(line, '^', maxFields);
        if (fields.front().empty() || table->contains(fields.front())) {
            continue;
        }
        std::optional<std::string> text = field(fields, 3);
        if (text) {
            text = EngineUtility::ReplaceLineCode(*text);
        }
        table->emplace(fields.front(), ZoneHelp(EnumUtility::Parse<WorldData::Tag>(fields.front()), field(fields, 1),
                                                field(fields, 2), std::move(text), field(fields, 4), field(fields, 5)));
    }
    return *table;
}

// References and row pointers taken from the table end here; texts that a zone has already copied
// stay as they are.
void Zone::ResetHelpTable() { table.reset(); }

std::string Zone::resolveChoice(const std::string& text)
{
    const size_t a = text.find("$(");
    const size_t b = text.find(")$");
    // Keys and values both need at least one character. In "$()$x|y" a is 0 and b is 2, so a + 2
    // >= b and the text comes back whole.
    if (a == std::string::npos || b == std::string::npos || a >= b || a + 2 >= b || b + 2 >= text.size()) {
        return text;
    }
    const std::vector<std::string> keys = split(std::string_view(text).substr(a + 2, b - a - 2), '|');
    // Values start right after ")$"; words before "$(" belong to neither list and are lost.
    const std::vector<std::string> values = split(std::string_view(text).substr(b + 2), '|');
    if (keys.size() != values.size()) {
        return text;
    }
    const HumanData* player = WorldData::PlayerData();
    // A single key is not tested, and without a player the last value stands even if an earlier
    // key is "true".
    if (!player || keys.size() == 1) {
        return values.back();
    }
    const GameDate* now = WorldData::Today();
    const auto test = [&](const std::string& key) {
        if (key == "true") return true;
        if (key == "put") return IsExistInfo();
        if (key == "notstriker") return !player->IsStrikerCostume();
        if (key == "notknight") return !player->IsKnightCostume();
        if (key == "notfarmer") return !player->IsFarmerCostume();
        if (key == "nottemple") return !player->IsTempleCostume();
        if (key == "notroyal") return !player->IsRoyalCostume();
        if (key == "notgunner") return !player->IsGunnerCostume();
        if (key == "alreadywheatseed") return now && now->IsWheatPlantDay() && !now->IsNight() && holds(*player, 100);
        if (key == "fullfodder") {
            const DropData* drops = WorldData::DropData().get();
            return drops && drops->FindFeeds(player->NowArea()).size() > 7;
        }
        if (key == "alreadyfodder") return holds(*player, 960);
        if (key == "alreadyapplebasket") return now && now->IsFruitCropDay() && FruitData::IsEnable() && holds(*player, 941);
        if (key == "alreadyemptybasket") return now && now->IsFruitCropDay() && FruitData::IsEnable() && holds(*player, 940);
        // An unknown key counts as not met, so the search moves on to the next one.
        return false;
    };
    // The first key that holds wins; the last is not tested, being the fallback. For a farmer,
    // "notfarmer|notknight|true" fails at i = 0 and gives the second value at i = 1.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        if (test(lower(keys[i]))) {
            return values[i];
        }
    }
    return values.back();
}

} // namespace kingdom
