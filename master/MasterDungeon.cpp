// MasterDungeon: the dungeon row's fields as the download and the cache carry them, its category, licence and opening window.
#include "master/MasterDungeon.h"

#include <array>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "master/MasterRowReader.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

namespace {

// Turns dungeon rows from the download or the cache into objects and answers questions about them:
// category, licence and whether the dungeon is open now. Most fields pass through the shared
// reader table, while the area is handled by hand under this key in FromJson, FromCache and
// GetObjectData, which must agree on it. The category is in neither form; it is worked out from
// the area lists below at the first request and kept in the object.
constexpr std::string_view AreaKey = "area";

// The lists have static storage, so the spans that GetCategoryAreas returns stay valid after the
// call. An area belongs in one list only, as Category() takes the first list that holds it.
constexpr std::array<AreaName, 5> northForestAreas{AreaName::dungeon_1, AreaName::dungeon_1_k, AreaName::dungeon_2_k,
                                                   AreaName::dungeon_3_k, AreaName::dungeon_4_k};
constexpr std::array<AreaName, 4> mountainAreas{AreaName::dungeon_1_s, AreaName::dungeon_2_s, AreaName::dungeon_3_s,
                                                AreaName::dungeon_4_s};
constexpr std::array<AreaName, 4> oldCityAreas{AreaName::dungeon_1_m, AreaName::dungeon_2_m, AreaName::dungeon_3_m,
                                               AreaName::dungeon_4_m};
constexpr std::array<AreaName, 4> challengeAreas{AreaName::dungeon_challenge1, AreaName::dungeon_challenge2,
                                                 AreaName::dungeon_challenge3, AreaName::dungeon_challenge4};

} // namespace

// Every field but the area, whose JSON form (a member name) and cache form (its number) differ.
const MasterRowReader<MasterDungeon>& MasterDungeon::reader()
{
    using R = MasterRowReader<MasterDungeon>;
    // Without the Required mark a missing key does not refuse the row; the member keeps its
    // default.
    static const R table{
        R::Field<&MasterDungeon::id>("id"),
        R::Field<&MasterDungeon::name>("name"),
        R::Field<&MasterDungeon::stageNum>("stage_num"),
        R::Field<&MasterDungeon::firstStageId>("first_stage_id"),
        R::Field<&MasterDungeon::dustItemId>("dust_item_id"),
        R::Field<&MasterDungeon::swapItemId>("swap_item_id"),
        R::Field<&MasterDungeon::difficulty>("difficulty"),
        R::Field<&MasterDungeon::description>("description"),
        R::Field<&MasterDungeon::license>("license"),
        R::Field<&MasterDungeon::begDate>("beg_date"),
        R::Field<&MasterDungeon::endDate>("end_date"),
        R::Field<&MasterDungeon::date>("date"),
    };
    return table;
}

std::optional<MasterDungeon> MasterDungeon::FromJson(const engine::JsonValue& row)
{
    MasterDungeon dungeon;
    if (!reader().ReadJson(row, dungeon)) {
        return std::nullopt;
    }
    // A row without the key keeps AreaName::unknown and is still accepted.
    if (const engine::JsonValue* value = engine::Json::Find(row, AreaKey)) {
        // This test has to come before get_ref, which throws when the value is not a string.
        if (!value->is_string()) {
            return std::nullopt;
        }
        dungeon.area = EnumUtility::Parse<AreaName>(value->get_ref<const std::string&>());
    }
    return dungeon;
}

MasterDungeon MasterDungeon::FromCache(const engine::SerialInfo& entry)
{
    MasterDungeon dungeon;
    reader().ReadCache(entry, dungeon);
    if (const engine::SerialValue* value = entry.Find(AreaKey)) {
        // The number must fit the 16 bits that GetObjectData writes. 65535 is still taken, while
        // 65536 or a value that is no number leaves the area unknown and the rest of the row
        // intact.
        if (const std::optional<uint32_t> number = value->ToUInt32(); number && *number <= 0xFFFF) {
            dungeon.area = static_cast<AreaName>(*number);
        }
    }
    return dungeon;
}

engine::SerialObject MasterDungeon::GetObjectData() const
{
    // The area goes in its place after the id, as a 16-bit number.
    engine::SerialObject fields = reader().WriteCache(*this, SerialTypeName);
    // The entry is rebuilt member by member because the area has to follow the id, and the
    // reader's result holds only the table's fields. The type name is copied along with them.
    engine::SerialObject entry;
    entry.type = fields.type;
    for (auto& [key, value] : fields.members) {
        entry.members.insert_or_assign(key, value);
        if (key == "id") {
            // The inner cast limits the number to 16 bits, which keeps it inside the range
            // FromCache accepts; the outer one gives SerialValue its 32-bit unsigned form.
            entry.members.insert_or_assign(std::string(AreaKey),
                                           engine::SerialValue(static_cast<uint32_t>(static_cast<uint16_t>(area))));
        }
    }
    return entry;
}

std::span<const AreaName> MasterDungeon::GetCategoryAreas(Categories category)
{
    switch (category) {
    case Categories::NorthForest:
        return northForestAreas;
    case Categories::Mountain:
        return mountainAreas;
    case Categories::OldCity:
        return oldCityAreas;
    case Categories::Challenge:
        return challengeAreas;
    default:
        return {};
    }
}

MasterDungeon::Categories MasterDungeon::Category() const
{
    // A category already found is returned at once, and an unknown area skips the search because
    // no list contains it.
    if (category != Categories::None || area == AreaName::unknown) {
        return category;
    }
    for (Categories c : {Categories::NorthForest, Categories::Mountain, Categories::OldCity, Categories::Challenge}) {
        for (AreaName a : GetCategoryAreas(c)) {
            if (a == area) {
                // Stored from a const method, hence the mutable member. For example, dungeon_2_s
                // is not in the forest list, matches in the mountain list, and later calls return
                // Mountain without searching.
                category = c;
                return category;
            }
        }
    }
    return category;
}

std::string MasterDungeon::DifficultyText() const
{
    std::string text;
    // Difficulty 3 gives three stars and 0 gives an empty text.
    for (uint8_t i = 0; i < difficulty; ++i) {
        text += "\u2605";
    }
    return text;
}

DungeonLicense MasterDungeon::License() const
{
    // An empty text means no restriction and is caught before the parse, so it records no label
    // error.
    if (license.empty()) {
        return DungeonLicense::All;
    }
    return EnumUtility::Parse<DungeonLicense>(license);
}

std::optional<std::string> MasterDungeon::LicenseText() const
{
    // There is no default case: a new licence needs its own case here, or its text falls through
    // to nullopt.
    switch (License()) {
    case DungeonLicense::All:
        return SystemTextExt::GetText(SystemText::DungeonLicenseAll);
    case DungeonLicense::Adult:
        return SystemTextExt::GetText(SystemText::DungeonLicenseAdult);
    case DungeonLicense::AdultNotTraveler:
        return SystemTextExt::GetText(SystemText::DungeonLicenseAdultNotTraveler);
    case DungeonLicense::Fighter:
        return SystemTextExt::GetText(SystemText::DungeonLicenseFighter);
    case DungeonLicense::Knight:
        return SystemTextExt::GetText(SystemText::DungeonLicenseKnight);
    case DungeonLicense::Striker:
        return SystemTextExt::GetText(SystemText::DungeonLicenseStriker);
    case DungeonLicense::Gunner:
        return SystemTextExt::GetText(SystemText::DungeonLicenseGunner);
    case DungeonLicense::PlayerOnly:
        return SystemTextExt::GetText(SystemText::DungeonLicensePlayer);
    case DungeonLicense::DragonSlayer:
        return SystemTextExt::GetText(SystemText::DungeonLicenseDragonSlayer);
    case DungeonLicense::Invittes:
        return SystemTextExt::GetText(SystemText::PlayerOfTheParty);
    }
    return std::nullopt;
}

bool MasterDungeon::IsActiveDate() const
{
    // One missing date is enough to leave the dungeon open; the other is then not looked at.
    if (begDate.empty() || endDate.empty()) {
        return true;
    }
    const GameSystem* system = GameSystem::Instance();
    if (!system) {
        return true;
    }
    const std::string now = system->NowDateString();
    // Comparing texts gives the order in time because the format has fixed widths with the largest
    // unit first. With an end of "2024-02-01 00:00:00" the dungeon is open at "2024-01-31
    // 23:59:59" and closed one second later. Dates in the rows must keep that format.
    return begDate <= now && now < endDate;
}

} // namespace kingdom
