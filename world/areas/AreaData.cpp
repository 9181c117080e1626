// AreaData: the area table and its reader, the per-area fields, predicates, lists by kind and the cached single areas and gathering areas.
#include "world/areas/AreaData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/Debug.h"
#include "world/areas/AreaNameExt.h"
#include "world/areas/LinkAreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Row = AreaData::areaInfo;

// The field a resource key fills, by how its text is read.
struct FieldSetter {
    // Matched exactly, case included: "Mofu" and "bgm_night" are found as spelled here, while
    // "mofu" would be passed over without an error.
    std::string_view key;
    // A plain function pointer is enough because the lambdas below capture nothing. BuildTable
    // calls it with non-empty text, so a setter needs no case for empty input.
    void (*set)(Row& row, std::string_view text);
};

// The enum type has to be named at the call, since it cannot be deduced from the text.
template <class E>
E parseEnum(std::string_view text)
{
    return EnumUtility::Parse<E>(text);
}

// Widening to 64 bits before the multiplication keeps the product exact. The text "5" gives 15,
// while "800000000" gives 2400000000, which is above the 32-bit maximum and becomes 2147483647.
int32_t cameraType(std::string_view text)
{
    // The event camera's type is three times the resource's integer; kept within 32 bits.
    const int64_t value = static_cast<int64_t>(EngineUtility::ParseInt(text)) * 3;
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// A new column needs an entry here and a default in areaInfo. The entries write separate fields,
// so their order has no effect on the row. Area is absent because BuildTable takes it from the
// member name, not from a field.
const FieldSetter fieldSetters[] = {
    {"name", [](Row& r, std::string_view t) { r.Name = std::string(t); }},
    {"type", [](Row& r, std::string_view t) { r.Type = parseEnum<AreaData::AreaType>(t); }},
    {"keyword", [](Row& r, std::string_view t) { r.Keyword = parseEnum<AreaData::HomeCategory>(t); }},
    {"price", [](Row& r, std::string_view t) { r.Price = EngineUtility::ParseInt(t); }},
    {"discount", [](Row& r, std::string_view t) { r.Discount = parseEnum<AreaData::AreaType>(t); }},
    {"bgm", [](Row& r, std::string_view t) { r.Bgm = std::string(t); }},
    {"bgm_night", [](Row& r, std::string_view t) { r.BgmNight = std::string(t); }},
    {"scene", [](Row& r, std::string_view t) { r.Scene = std::string(t); }},
    {"WeatherType", [](Row& r, std::string_view t) { r.Weather = parseEnum<AreaData::WeatherZone>(t); }},
    {"Mofu", [](Row& r, std::string_view t) { r.IsMofu = EngineUtility::ParseBool(t); }},
    {"Mine", [](Row& r, std::string_view t) { r.IsMine = EngineUtility::ParseBool(t); }},
    {"Herb", [](Row& r, std::string_view t) { r.IsHerb = EngineUtility::ParseBool(t); }},
    {"Fishing", [](Row& r, std::string_view t) { r.IsFishing = EngineUtility::ParseBool(t); }},
    {"Plant", [](Row& r, std::string_view t) { r.IsPlant = EngineUtility::ParseBool(t); }},
    {"DateSpot", [](Row& r, std::string_view t) { r.IsDateSpot = EngineUtility::ParseBool(t); }},
    {"Delivery", [](Row& r, std::string_view t) { r.IsDelivery = EngineUtility::ParseBool(t); }},
    {"RiverCollect", [](Row& r, std::string_view t) { r.IsRiverCollect = EngineUtility::ParseBool(t); }},
    {"map_type", [](Row& r, std::string_view t) { r.Map = parseEnum<AreaData::MapType>(t); }},
    {"automove_x", [](Row& r, std::string_view t) { r.AutoMoveX = EngineUtility::ParseFloat(t); }},
    {"automove_y", [](Row& r, std::string_view t) { r.AutoMoveY = EngineUtility::ParseFloat(t); }},
    {"CameraType", [](Row& r, std::string_view t) { r.CameraType = cameraType(t); }},
    {"map_x", [](Row& r, std::string_view t) { r.MapX = EngineUtility::ParseFloat(t); }},
    {"map_y", [](Row& r, std::string_view t) { r.MapY = EngineUtility::ParseFloat(t); }},
    {"collider_r", [](Row& r, std::string_view t) { r.ColliderR = EngineUtility::ParseFloat(t); }},
};

// The value is cut to 16 bits, so two areas get distinct keys as long as their values differ
// within 0 to 65535. Insertion and lookup both go through this function and therefore agree on the
// key.
uint16_t tableKey(AreaName area) { return static_cast<uint16_t>(static_cast<int32_t>(area)); }

} // namespace

// The build is all or nothing: one malformed row discards the rows read before it. The ordered
// JSON and the ordered map both keep insertion order, so the table order that findArea and the
// lists rely on is the order of the resource.
std::optional<AreaData::AreaTable> AreaData::BuildTable(const nlohmann::ordered_json& resource)
{
    if (!resource.is_object()) {
        return std::nullopt;
    }
    AreaTable table;
    for (const auto& [name, value] : resource.items()) {
        // Starting from the defaults means that a missing key, a null or an empty text leaves its
        // field as it is, for example Price at 10000000 and ColliderR at 2.0.
        Row row = areaInfo::None();
        row.Area = EnumUtility::Parse<AreaName>(name);
        // A null member still gets a row. It has its Area set and defaults elsewhere, so
        // getAreaInfo answers a row that exists, with type None.
        if (!value.is_null()) {
            if (!value.is_object()) {
                engine::Debug::LogError("area table: the row '" + name + "' is not an object");
                return std::nullopt;
            }
            for (const FieldSetter& field : fieldSetters) {
                auto it = value.find(field.key);
                // Absent and null are treated alike: the default stays and the build goes on.
                if (it == value.end() || it->is_null()) {
                    continue;
                }
                // Numbers and booleans must be written as texts too: "price": "500" is read, but
                // "price": 500 abandons the whole table.
                if (!it->is_string()) {
                    engine::Debug::LogError("area table: '" + name + "." + std::string(field.key) + "' is not a text");
                    return std::nullopt;
                }
                const std::string& text = it->get_ref<const std::string&>();
                // Skipping empty text keeps the optional fields without a value, so a name of ""
                // reads as no name and not as an empty string.
                if (!text.empty()) {
                    field.set(row, text);
                }
            }
        }
        // std::move is just a cast here, so row.Area is still intact when tableKey reads it,
        // whichever argument is evaluated first. emplace does not overwrite, so a repeated area
        // shows up as false in second. The message uses the resource name because row may already
        // have been moved from.
        if (!table.emplace(tableKey(row.Area), std::move(row)).second) {
            engine::Debug::LogError("area table: a second row for '" + name + "'");
            return std::nullopt;
        }
    }
    return table;
}

const AreaData::AreaTable* AreaData::allAreaInfo()
{
    // A failed load or build leaves areaInfos empty, so the next query tries again. After a
    // success the resource is not read again until Reset.
    if (!areaInfos) {
        auto resource = ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "AreaData", ""));
        if (!resource) {
            return nullptr;
        }
        areaInfos = BuildTable(*resource);
        if (!areaInfos) {
            return nullptr;
        }
    }
    return &*areaInfos;
}

// Null means either that there is no table or that the table has no such row; callers treat the
// two alike. The pointer leads into the table itself and is invalid after Reset.
const AreaData::areaInfo* AreaData::findRow(AreaName area)
{
    const AreaTable* table = allAreaInfo();
    if (!table) {
        return nullptr;
    }
    auto it = table->find(tableKey(area));
    return it == table->end() ? nullptr : &it->second;
}

AreaData::areaInfo AreaData::getAreaInfo(AreaName area)
{
    const areaInfo* row = findRow(area);
    // The answer is a copy, so it stays usable after Reset. A caller can tell a real row from the
    // default one with IsExist.
    return row ? *row : areaInfo::None();
}

// What was derived from the table has to go together with it, or old areas would be mixed with a
// newly built table. A new cache must be added here as well. Pointers from allAreaInfo and
// references from the gathering lists must not be kept across this call.
void AreaData::Reset()
{
    areaInfos.reset();
    // The loop runs over addresses so that the assignment reaches the static members. Setting
    // unknown makes cachedArea and leaderHome search again.
    for (AreaName* cache : {&cacheMikoHome, &cachePriestHome, &cacheKingHome, &cacheKnightLeaderHome,
                            &cacheGunnerLeaderHome, &thermaeArea, &ladaHouse, &cheeseArea, &craftKingArea,
                            &craftStrikerArea, &craftGunnerArea, &atriumGardenArea, &greenHouseArea, &orchardArea,
                            &pubArea, &marketArea, &importShopArea, &stadium2Area, &societyHalLArea, &parliamentArea}) {
        *cache = AreaName::unknown;
    }
    // reset and not clear: an empty optional means the list has not been built, while an empty
    // list is a finished answer.
    for (std::optional<AreaList>* cache :
         {&mofuAreas, &mineAreas, &herbAreas, &fishingAreas, &plantAreas, &riverCollectAreas, &deliveryAreas}) {
        cache->reset();
    }
    // Zero marks the price as not yet computed.
    cacheFountainPrice = 0;
    cacheRndTypes.clear();
    eventBGM.reset();
}

// ---- Per-area fields: one lookup each; an area without a row answers the defaults ----

namespace {
const AreaData::areaInfo& defaultRow()
{
    // One shared row lets the field getters return a reference to the defaults without building a
    // row per call.
    static const AreaData::areaInfo row = AreaData::areaInfo::None();
    return row;
}
} // namespace

// Both branches of the conditional are const lvalues, so just the requested field is copied. With
// areaInfo::None() in place of defaultRow() the expression would become a temporary, and the whole
// row with its strings would be copied on each lookup.
#define KINGDOM_AREA_FIELD(Type, Function, Field)                                                    \
    Type AreaData::Function(AreaName area)                                                           \
    {                                                                                                \
        const areaInfo* row = findRow(area);                                                         \
        return (row ? *row : defaultRow()).Field;                                                    \
    }
KINGDOM_AREA_FIELD(std::optional<std::string>, GetAreaName, Name)
KINGDOM_AREA_FIELD(std::optional<std::string>, GetSceneName, Scene)
KINGDOM_AREA_FIELD(AreaData::AreaType, GetAreaType, Type)
KINGDOM_AREA_FIELD(AreaData::HomeCategory, GetHomeKeyword, Keyword)
KINGDOM_AREA_FIELD(AreaData::AreaType, GetDiscountType, Discount)
KINGDOM_AREA_FIELD(AreaData::WeatherZone, GetWeatherZone, Weather)
KINGDOM_AREA_FIELD(AreaData::MapType, GetMapType, Map)
KINGDOM_AREA_FIELD(float, GetMapPositionX, MapX)
KINGDOM_AREA_FIELD(float, GetMapPositionY, MapY)
KINGDOM_AREA_FIELD(float, GetAutoMovePositionX, AutoMoveX)
KINGDOM_AREA_FIELD(float, GetAutoMovePositionY, AutoMoveY)
KINGDOM_AREA_FIELD(int32_t, GetEventCameraType, CameraType)
KINGDOM_AREA_FIELD(float, GetColliderRadius, ColliderR)
#undef KINGDOM_AREA_FIELD

std::optional<std::string> AreaData::CurrentSceneName() { return GetSceneName(WorldData::LoadCurrentAreaName()); }
std::optional<std::string> AreaData::CurrentAreaName() { return GetAreaName(WorldData::LoadCurrentAreaName()); }
AreaData::AreaType AreaData::CurrentAreaType() { return GetAreaType(WorldData::LoadCurrentAreaName()); }

// ---- Predicates ----

bool AreaData::IsDungeon(AreaName area)
{
    // The type is read once and compared twice, which saves a second table lookup. An area without
    // a row has type None and so is no dungeon.
    const AreaType type = GetAreaType(area);
    return type == AreaType::Dungeon || type == AreaType::EventDungeon;
}

bool AreaData::IsEventDungeon(AreaName area) { return GetAreaType(area) == AreaType::EventDungeon; }
bool AreaData::IsEntranceArea(AreaName areaName) { return GetAreaType(areaName) == AreaType::Entrance; }
bool AreaData::IsPublicSpaceArea(AreaName areaName) { return GetAreaType(areaName) == AreaType::PublicSpace; }

bool AreaData::IsHome2FArea(AreaName areaName)
{
    const AreaType type = GetAreaType(areaName);
    return type == AreaType::Home2F || type == AreaType::Striker2F;
}

// The map type decides here, not the area type: a Home area whose map_type is not MyHome answers
// false. GetEntranceAreaExit depends on this distinction.
bool AreaData::IsHomeArea(AreaName areaName) { return GetMapType(areaName) == MapType::MyHome; }
// This is not the opposite of IsOutsideOption. A cave zone or an Unknown zone answers false to
// both.
bool AreaData::IsInside(AreaName area) { return GetWeatherZone(area) == WeatherZone::Indoor; }

bool AreaData::IsOutsideOption(AreaName area)
{
    switch (GetWeatherZone(area)) {
    case WeatherZone::Plain:
    case WeatherZone::Forest:
    case WeatherZone::Mountain:
    case WeatherZone::ShadyForest:
    case WeatherZone::DuskyForest:
    case WeatherZone::DarkForest:
        return true;
    // Indoor, the three caves and Unknown end here, the last including areas without a row.
    default:
        return false;
    }
}

bool AreaData::IsOutsideBGM(AreaName area)
{
    const WeatherZone zone = GetWeatherZone(area);
    // Narrower than IsOutsideOption: a ShadyForest area is outside there but not here.
    return zone == WeatherZone::Plain || zone == WeatherZone::Forest || zone == WeatherZone::Mountain;
}

bool AreaData::IsOutsideTalk(AreaName area) { return IsOutsideBGM(area); }
bool AreaData::IsFomosArea(AreaName area) { return area == AreaName::area_fomos; }
bool AreaData::IsPvpArea(AreaName area) { return area == AreaName::area_pvp_arena; }

bool AreaData::IsPremiumArea(AreaName area)
{
    // The test uses the enum's number and not the table, so it works even when the table cannot be
    // built. Both ends belong to the range: 903 passes, 904 does not.
    const int32_t value = static_cast<int32_t>(area);
    return value >= 900 && value <= 903;
}

bool AreaData::IsCanNotEnterNPCArea(AreaName area)
{
    // The two fixed areas are compared first, so the table is consulted just for the Reserved
    // test.
    return IsPvpArea(area) || IsFomosArea(area) || GetAreaType(area) == AreaType::Reserved;
}

bool AreaData::IsImuHome(AreaName area)
{
    for (AreaName home : ImuHomes) {
        if (home == area) {
            return true;
        }
    }
    return false;
}

// FishingAreas has already left out the areas closed to creatures, so a Reserved area with the
// Fishing flag answers false.
bool AreaData::IsAreaFishing(AreaName area) { return IsContainsArea(&FishingAreas(), area); }

bool AreaData::IsContainsArea(const AreaList* areas, AreaName key)
{
    if (!areas) {
        return false;
    }
    for (AreaName area : *areas) {
        if (area == key) {
            return true;
        }
    }
    return false;
}

// ---- Lists and single areas by kind ----

AreaData::AreaList AreaData::findAreas(AreaType type)
{
    // Without a table the list stays empty, which a caller cannot tell from a kind that has no
    // areas.
    AreaList list;
    if (const AreaTable* table = allAreaInfo()) {
        for (const auto& [key, row] : *table) {
            if (row.Type == type) {
                list.push_back(row.Area);
            }
        }
    }
    return list;
}

AreaData::AreaList AreaData::getDiscountHouse(AreaType aType)
{
    AreaList list;
    if (const AreaTable* table = allAreaInfo()) {
        for (const auto& [key, row] : *table) {
            // Both conditions must hold: a Knight-type area with a Knight discount is not listed,
            // because its type is not Home. Passing None yields the houses without a discount.
            if (row.Type == AreaType::Home && row.Discount == aType) {
                list.push_back(row.Area);
            }
        }
    }
    return list;
}

AreaData::AreaList AreaData::FindDateSpotAreas()
{
    AreaList list;
    if (const AreaTable* table = allAreaInfo()) {
        for (const auto& [key, row] : *table) {
            if (row.IsDateSpot) {
                list.push_back(row.Area);
            }
        }
    }
    return list;
}

bool AreaNameExt::IsDateSpot(AreaName self)
{
    // Answered before the table is touched, so an unknown area does not cause it to be loaded.
    if (IsUnknown(self)) {
        return false;
    }
    // The list is rebuilt by a full table scan on each call. It is held in a local because
    // IsContainsArea takes a pointer.
    const AreaData::AreaList spots = AreaData::FindDateSpotAreas();
    return AreaData::IsContainsArea(&spots, self);
}

// When several areas share a type, the order of the resource decides which one is returned.
AreaName AreaData::findArea(AreaType type)
{
    if (const AreaTable* table = allAreaInfo()) {
        for (const auto& [key, row] : *table) {
            if (row.Type == type) {
                return row.Area;
            }
        }
    }
    return AreaName::unknown;
}

// The cache is a reference to the caller's static member, and unknown doubles as the mark for not
// found. A type without an area is therefore searched again on each call, while a found area stays
// until Reset.
AreaName AreaData::cachedArea(AreaName& cache, AreaType type)
{
    if (AreaNameExt::IsUnknown(cache)) {
        cache = findArea(type);
    }
    return cache;
}

// Each getter needs a cache of its own. If two types shared one, the second getter would return
// the area found for the first.
AreaName AreaData::MikoHomes() { return cachedArea(cacheMikoHome, AreaType::Miko); }
AreaName AreaData::PriestHomes() { return cachedArea(cachePriestHome, AreaType::Priest); }
AreaName AreaData::KingHomes() { return cachedArea(cacheKingHome, AreaType::King); }
AreaName AreaData::ThermaeArea() { return cachedArea(thermaeArea, AreaType::Thermae); }
AreaName AreaData::LadaHouse() { return cachedArea(ladaHouse, AreaType::CowShed); }
AreaName AreaData::CraftCheeseArea() { return cachedArea(cheeseArea, AreaType::CraftCheese); }
// The cache is called craftKingArea, but it holds the CraftKnight area.
AreaName AreaData::CraftKnightArea() { return cachedArea(craftKingArea, AreaType::CraftKnight); }
AreaName AreaData::CraftStrikerArea() { return cachedArea(craftStrikerArea, AreaType::CraftStriker); }
AreaName AreaData::CraftGunnerArea() { return cachedArea(craftGunnerArea, AreaType::CraftGunner); }
AreaName AreaData::AtriumGardenArea() { return cachedArea(atriumGardenArea, AreaType::AtriumGarden); }
AreaName AreaData::GreenHouseArea() { return cachedArea(greenHouseArea, AreaType::GreenHouse); }
AreaName AreaData::OrchardArea() { return cachedArea(orchardArea, AreaType::Orchard); }
AreaName AreaData::PubArea() { return cachedArea(pubArea, AreaType::Pub); }
AreaName AreaData::MarketArea() { return cachedArea(marketArea, AreaType::Market); }
AreaName AreaData::ImportShopArea() { return cachedArea(importShopArea, AreaType::ImportShop); }
AreaName AreaData::Stadium2Area() { return cachedArea(stadium2Area, AreaType::Stadium2); }
AreaName AreaData::SocietyHallArea() { return cachedArea(societyHalLArea, AreaType::SocietyHall); }
AreaName AreaData::ParliamentArea() { return cachedArea(parliamentArea, AreaType::Parliament); }

// Works like cachedArea with a second condition on the keyword, because several areas can share
// the type and the leader's is the one marked Unique.
AreaName AreaData::leaderHome(AreaName& cache, AreaType type)
{
    if (AreaNameExt::IsEnable(cache)) {
        return cache;
    }
    if (const AreaTable* table = allAreaInfo()) {
        for (const auto& [key, row] : *table) {
            if (row.Type == type && row.Keyword == HomeCategory::Unique) {
                // The cache is written on a match alone, so without one it stays unknown and the
                // next call searches again.
                cache = row.Area;
                break;
            }
        }
    }
    return cache;
}

AreaName AreaData::KnightLeaderHomes() { return leaderHome(cacheKnightLeaderHome, AreaType::Knight); }
AreaName AreaData::GunnerLeaderHomes() { return leaderHome(cacheGunnerLeaderHome, AreaType::Magic); }

// ---- Gathering areas ----

const AreaData::AreaList& AreaData::gatherAreas(std::optional<AreaList>& cache, bool areaInfo::*flag)
{
    // The test is whether a list was built, not whether it has entries, so an empty result is not
    // computed again.
    if (cache) {
        return *cache;
    }
    const AreaTable* table = allAreaInfo();
    if (!table) {
        // Nothing is cached while the table cannot be built.
        static const AreaList none;
        // The function returns a reference, so the empty answer needs an object that outlives the
        // call. As the cache is untouched, a later call can still build the real list.
        return none;
    }
    AreaList list;
    for (const auto& [key, row] : *table) {
        // flag selects the column to test, so one loop serves the seven kinds. An area_fomos row
        // with IsHerb set, for instance, is still left out of HerbAreas. The inner call looks the
        // row up again but does not change the table, so the iteration stays valid.
        if (row.*flag && !IsCanNotEnterNPCArea(row.Area)) {
            list.push_back(row.Area);
        }
    }
    // The list is stored once complete. Callers then share this vector by reference until Reset
    // drops it.
    cache = std::move(list);
    return *cache;
}

const AreaData::AreaList& AreaData::MofuAreas() { return gatherAreas(mofuAreas, &areaInfo::IsMofu); }
const AreaData::AreaList& AreaData::MineAreas() { return gatherAreas(mineAreas, &areaInfo::IsMine); }
const AreaData::AreaList& AreaData::HerbAreas() { return gatherAreas(herbAreas, &areaInfo::IsHerb); }
const AreaData::AreaList& AreaData::FishingAreas() { return gatherAreas(fishingAreas, &areaInfo::IsFishing); }
const AreaData::AreaList& AreaData::PlantAreas() { return gatherAreas(plantAreas, &areaInfo::IsPlant); }
const AreaData::AreaList& AreaData::RiverCollectAreas()
{
    return gatherAreas(riverCollectAreas, &areaInfo::IsRiverCollect);
}
const AreaData::AreaList& AreaData::DeliveryAreas() { return gatherAreas(deliveryAreas, &areaInfo::IsDelivery); }

// ---- Areas behind entrances ----

AreaName AreaData::GetAreaLinkEntrance(AreaName areaName)
{
    // A null link list is treated as no links. Among several entrances the first in link order is
    // returned.
    if (const auto* links = LinkAreaData::GetAdjoin(areaName)) {
        for (AreaName link : *links) {
            if (IsEntranceArea(link)) {
                return link;
            }
        }
    }
    return AreaName::unknown;
}

// The opposite direction: from an entrance to the place outside the house. With links to a MyHome
// area and then a street, the first is skipped and the street is returned. An area that is no
// entrance answers unknown.
AreaName AreaData::GetEntranceAreaExit(AreaName areaName)
{
    if (!IsEntranceArea(areaName)) {
        return AreaName::unknown;
    }
    if (const auto* links = LinkAreaData::GetAdjoin(areaName)) {
        for (AreaName link : *links) {
            // A neighbour without a row has map type None, so it counts as not a home and can be
            // the exit.
            if (!IsHomeArea(link)) {
                return link;
            }
        }
    }
    return AreaName::unknown;
}

} // namespace kingdom
