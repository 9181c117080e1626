// AreaData: the static registry that answers what an area is: the area table, its caches, predicates, houses, licences and random places.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"
#include "world/AchievementData.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class AnimalData;
class HumanData;
enum class DungeonLicense : int32_t;

// No instance: the table is built from the design resource "AreaData" + language suffix by the
// first query that needs it and kept, unchanged, for the process's life. Sources: AreaData.cpp
// (table, per-area fields, predicates, lists and caches), AreaDataHouses.cpp (house categories and
// prices), AreaDataLicense.cpp (who may enter a dungeon), AreaDataRandom.cpp (random places, pets).
class AreaData {
public:
    AreaData() = delete;

#define KINGDOM_AREA_TYPE(X)                                                                         \
    X(None, 0) X(Port, 1) X(Home, 2) X(Farm, 3) X(Dungeon, 4) X(King, 5) X(Knight, 6) X(Striker, 7)   \
    X(Magic, 8) X(Tavern, 9) X(Miko, 10) X(Priest, 11) X(Entrance, 12) X(AccessFarm, 13)              \
    X(Stadium1, 14) X(Stadium2, 15) X(Stadium3, 16) X(Pub, 17) X(Market, 18) X(PublicSpace, 19)       \
    X(AccessDungeon, 20) X(AccessDungeon1_k, 21) X(AccessDungeon2_k, 22) X(AccessDungeon3_k, 23)      \
    X(AccessDungeon1_s, 24) X(AccessDungeon2_s, 25) X(AccessDungeon3_s, 26) X(AccessDungeon1_m, 27)   \
    X(AccessDungeon2_m, 28) X(AccessDungeon3_m, 29) X(AtriumGarden, 30) X(GreenHouse, 31)             \
    X(CraftKnight, 32) X(CraftStriker, 33) X(CraftGunner, 34) X(Ranch, 35) X(CowShed, 36)             \
    X(CraftCheese, 37) X(Orchard, 38) X(ImportShop, 39) X(SocietyHall, 40) X(Parliament, 41)          \
    X(Thermae, 42) X(Rendezvous, 43) X(Alter, 44) X(OutsideStadium1, 45) X(OutsideStadium2, 46)       \
    X(StrikerVillage, 47) X(Bazaar, 48) X(EventDungeon, 49) X(Reserved, 50) X(Home2F, 51)             \
    X(Striker2F, 52)
    // The kind of an area. Magic is the gunners' kind, Tavern the travellers' homes, King the
    // king's home; Home2F and Striker2F are upper floors.
    KINGDOM_ENUM_IN_CLASS(AreaType, int32_t, KINGDOM_AREA_TYPE)
#undef KINGDOM_AREA_TYPE

#define KINGDOM_AREA_HOME_CATEGORY(X)                                                                \
    X(Unknown, 0) X(Unique, 1) X(Residence, 2) X(Castle, 3) X(Striker, 4) X(Gunner, 5) X(Farmer, 6)   \
    X(Fountain, 7) X(Tavern, 8)
    // The "keyword" of a house; Unknown: not a house.
    KINGDOM_ENUM_IN_CLASS(HomeCategory, int32_t, KINGDOM_AREA_HOME_CATEGORY)
#undef KINGDOM_AREA_HOME_CATEGORY

#define KINGDOM_AREA_WEATHER_ZONE(X)                                                                 \
    X(Unknown, 0) X(Indoor, 1) X(Plain, 2) X(Forest, 3) X(Mountain, 4) X(ShadyForest, 5)              \
    X(DuskyForest, 6) X(DarkForest, 7) X(ShadyCave, 8) X(DuskyCave, 9) X(DarkCave, 10)
    KINGDOM_ENUM_IN_CLASS(WeatherZone, int32_t, KINGDOM_AREA_WEATHER_ZONE)
#undef KINGDOM_AREA_WEATHER_ZONE

#define KINGDOM_AREA_MAP_TYPE(X) X(None, 0) X(Normal, 1) X(MyHome, 2) X(MyFarm, 3) X(Tavern, 4) X(Library, 5)
    KINGDOM_ENUM_IN_CLASS(MapType, int32_t, KINGDOM_AREA_MAP_TYPE)
#undef KINGDOM_AREA_MAP_TYPE

    static constexpr int32_t DefaultPrice = 10000000;
    static constexpr float DefaultColliderR = 2.0f;
    static constexpr int32_t FarmBlockNum = 8;
    static constexpr int32_t FarmSoilNum = 12;

    // One row of the table.
    class areaInfo {
    public:
        AreaName Area = AreaName::unknown;
        std::optional<std::string> Name;
        AreaType Type = AreaType::None;
        HomeCategory Keyword = HomeCategory::Unknown;
        int32_t Price = DefaultPrice;
        AreaType Discount = AreaType::None;
        std::optional<std::string> Bgm;
        std::optional<std::string> BgmNight;
        std::optional<std::string> Scene;
        WeatherZone Weather = WeatherZone::Unknown;
        bool IsMofu = false;
        bool IsMine = false;
        bool IsHerb = false;
        bool IsFishing = false;
        bool IsPlant = false;
        bool IsDateSpot = false;
        bool IsDelivery = false;
        bool IsRiverCollect = false;
        MapType Map = MapType::None;
        float AutoMoveX = 0.0f;
        float AutoMoveY = 0.0f;
        int32_t CameraType = 0;
        float MapX = 0.0f;
        float MapY = 0.0f;
        float ColliderR = DefaultColliderR;

        // A fresh row holding every default of the table.
        static areaInfo None() { return areaInfo(); }
        bool IsExist() const { return Area != AreaName::unknown; }
    };

    using AreaTable = tsl::ordered_map<uint16_t, areaInfo>;
    using AreaList = std::vector<AreaName>;

    // ---- Table access ----

    // The table, built on first use; null while it cannot be built.
    static const AreaTable* allAreaInfo();
    // The row of the area, or a fresh default row (whose Area is unknown) when the table has none.
    static areaInfo getAreaInfo(AreaName area);
    // Builds a table from a resource object: nullopt when the build is abandoned (a second row
    // for one area, a member that is neither an object nor null, a field value that is no string).
    static std::optional<AreaTable> BuildTable(const nlohmann::ordered_json& resource);

    // ---- Per-area fields ----

    static std::optional<std::string> GetAreaName(AreaName key);
    static std::optional<std::string> GetSceneName(AreaName key);
    static AreaType GetAreaType(AreaName key);
    static HomeCategory GetHomeKeyword(AreaName home);
    static AreaType GetDiscountType(AreaName key);
    static WeatherZone GetWeatherZone(AreaName area);
    static MapType GetMapType(AreaName area);
    static float GetMapPositionX(AreaName area);
    static float GetMapPositionY(AreaName area);
    static float GetAutoMovePositionX(AreaName area);
    static float GetAutoMovePositionY(AreaName area);
    static int32_t GetEventCameraType(AreaName key);
    static float GetColliderRadius(AreaName area);
    // The current dungeon stage's music when it names one, else the area's music by day / by night.
    static std::optional<std::string> GetAreaBGM(AreaName key);
    static std::optional<std::string> GetAreaNightBGM(AreaName key);
    // The fields of the area being loaded or shown.
    // The event music chosen for the next area; every scene change clears it.
    static inline std::optional<std::string> eventBGM;
    static std::optional<std::string> CurrentSceneName();
    static std::optional<std::string> CurrentAreaName();
    static AreaType CurrentAreaType();

    // ---- Predicates ----

    // Dungeon or EventDungeon.
    static bool IsDungeon(AreaName area);
    static bool IsEventDungeon(AreaName area);
    static bool IsEntranceArea(AreaName areaName);
    static bool IsPublicSpaceArea(AreaName areaName);
    // Home2F or Striker2F.
    static bool IsHome2FArea(AreaName areaName);
    // The map kind is MyHome.
    static bool IsHomeArea(AreaName areaName);
    // The weather zone is Indoor.
    static bool IsInside(AreaName area);
    // Plain, Forest, Mountain and the three dark forests.
    static bool IsOutsideOption(AreaName area);
    // Plain, Forest or Mountain.
    static bool IsOutsideBGM(AreaName area);
    static bool IsOutsideTalk(AreaName area);
    static bool IsFomosArea(AreaName area);
    static bool IsPvpArea(AreaName area);
    // The challenge dungeons, 900 to 903.
    static bool IsPremiumArea(AreaName area);
    // No creature but the player goes there: the PvP arena, area_fomos and Reserved areas.
    static bool IsCanNotEnterNPCArea(AreaName area);
    static bool IsImuHome(AreaName area);
    static bool IsAreaFishing(AreaName area);
    // False for a null or empty list.
    static bool IsContainsArea(const AreaList* areas, AreaName key);

    // Fixed areas.
    static constexpr AreaName YomiArea() { return AreaName::area_yomi; }
    static constexpr AreaName BegBeastArea() { return AreaName::area_trail; }

    // The 12 areas where a pet imu can live, in order.
    static constexpr std::array<AreaName, 12> ImuHomes{
        AreaName::area_kinghome,   AreaName::area_garden_c,    AreaName::area_garden_p,     AreaName::area_tavern1,
        AreaName::area_stable,     AreaName::area_orchard,     AreaName::area_classroom,    AreaName::area_reference,
        AreaName::area_marketstreet, AreaName::area_castlestreet, AreaName::area_river_m, AreaName::area_workshop_s};

    // ---- Lists by kind (a new list on every call, in table order) ----

    static AreaList findAreas(AreaType type);
    static AreaList HomeAreas() { return findAreas(AreaType::Home); }
    // Event dungeons are not in it.
    static AreaList DungeonAreas() { return findAreas(AreaType::Dungeon); }
    static AreaList TravelerHomes() { return findAreas(AreaType::Tavern); }
    static AreaList StrikerHomes() { return findAreas(AreaType::Striker); }
    static AreaList Farms() { return findAreas(AreaType::Farm); }
    static AreaList LadaRanch() { return findAreas(AreaType::Ranch); }
    static AreaList RendezvousAreas() { return findAreas(AreaType::Rendezvous); }
    // The Home-type areas whose discount is that institution kind.
    static AreaList getDiscountHouse(AreaType aType);
    static AreaList KnightHomes() { return getDiscountHouse(AreaType::Knight); }
    static AreaList GunnerHomes() { return getDiscountHouse(AreaType::Magic); }
    static AreaList FarmersHomes() { return getDiscountHouse(AreaType::Farm); }
    static AreaList FindDateSpotAreas();

    // ---- One area by kind (cached after the first answer that is not unknown) ----

    // The first area of that type in table order, else unknown; not cached.
    static AreaName findArea(AreaType type);
    static AreaName MikoHomes();
    static AreaName PriestHomes();
    static AreaName KingHomes();
    static AreaName ThermaeArea();
    static AreaName LadaHouse();
    static AreaName CraftCheeseArea();
    static AreaName CraftKnightArea();
    static AreaName CraftStrikerArea();
    static AreaName CraftGunnerArea();
    static AreaName AtriumGardenArea();
    static AreaName GreenHouseArea();
    static AreaName OrchardArea();
    static AreaName PubArea();
    static AreaName MarketArea();
    static AreaName ImportShopArea();
    static AreaName Stadium2Area();
    static AreaName SocietyHallArea();
    static AreaName ParliamentArea();
    // The first Knight-type / Magic-type area with keyword Unique.
    static AreaName KnightLeaderHomes();
    static AreaName GunnerLeaderHomes();

    // ---- Gathering areas: the flagged areas less the ones no creature but the player enters;
    // built once, the same array for every caller ----

    static const AreaList& MofuAreas();
    static const AreaList& MineAreas();
    static const AreaList& HerbAreas();
    static const AreaList& FishingAreas();
    static const AreaList& PlantAreas();
    static const AreaList& RiverCollectAreas();
    static const AreaList& DeliveryAreas();

    // ---- Fishing spots ----

    // Fish bite in the area now: never in area_fomos; only in the first three periods of a part
    // of the day; then when the area's fishing hit value today is at least 1.
    static bool IsFishingSpot(AreaName area);
    // For a fishing master, the fishing areas where fish bite now, always keeping the master's own
    // area; for anyone else, or when none is left, every fishing area.
    static AreaList GetFishingSpotAreas(const AnimalData* mob);

    // ---- Houses ----

    // The SystemText id 557 + category for the categories Unknown .. Tavern; none for others.
    static std::optional<int32_t> GetHomeCategoryLabelId(HomeCategory category);
    // That text.
    static std::optional<std::string> GetHomeCategoryLabel(HomeCategory category);
    // The category that still locks the house for the player; Unknown when nothing locks it (and
    // for anyone but the player, or a house the player already has).
    static HomeCategory IsUnlockedHouse(const HumanData* pc, AreaName house);
    // False for the head of a household (or a married woman whose husband heads it) living in a
    // Unique, Residence or Striker house: such a family keeps its house.
    static bool TestEnableLeaderHouse(const HumanData* man);
    // -2 while locked; else the row's price, a tenth of it for a member of the discount institution.
    static int32_t HomePrice(AreaName key, const HumanData* man);
    // The price of area_fountain_1_1_1 for no citizen, computed once (a 0 is computed again).
    static int32_t GetFoutainPrice();


    // ---- Dungeon licence ----

    // The facts about a citizen that the licence classes ask.
    struct LicenseHolder {
        bool isPlayer = false;
        bool isAdult = false;
        bool isTraveler = false;
        bool isRoyal = false;
        bool isKing = false;
        bool isDragonSlayer = false;
        bool isKnightOld = false;
        bool isStrikerOld = false;
        bool isGunnerOld = false;
        // The costume licence held, by institution (at most one is held).
        bool licenceRoyal = false;
        bool licenceKnight = false;
        bool licenceStriker = false;
        bool licenceGunner = false;
        bool licenceFarmer = false;
        bool licenceTemple = false;
        bool licencePeople = false;
    };
    static LicenseHolder GetLicenseHolder(const HumanData& man);
    // Whether the holder passes the licence class (the last step of the licence test).
    static bool TestLicenseClass(DungeonLicense license, const LicenseHolder& who);
    // True when the creature may enter the area now.
    static bool TestDungeonLicense(const AnimalData* mob, AreaName area, bool testReserve, bool skipPremium);

    // The player's refusal text for a dungeon: none when the citizen may enter (or for no citizen
    // and areas that are no dungeons). The licence is tested for the area the citizen stands in.
    static std::optional<std::string> CheckDungeonLicense(AreaName area, const HumanData* man);
    static bool IsDungeonLicense(AreaName area, const HumanData* man) { return !CheckDungeonLicense(area, man); }
    // The master dungeon row's licence text; none without a row.
    static std::optional<std::string> GetDungeonLicenseText(AreaName area);
    // A dungeon for the citizen: any dungeon on a holiday, else its institution's dungeons; only
    // the ones it may enter; unknown when none is left.
    static AreaName ChoiceRandomDungeon(const HumanData* man, bool isHoliday);

    // ---- Random places ----

    // Every area a wandering creature may choose; none for a null creature.
    static std::optional<AreaList> FreeRandomAreas(const AnimalData* mob);
    // One area drawn by weight 50 - traffic (clamped 1..50); unknown for a null or empty list.
    static AreaName LotteryRandomArea(const AreaList* areas);
    // The areas of the public kinds, in table order; the same list for every caller once built.
    static const AreaList& GetRandomAreaList();
    // The imu homes no living imu of the world holds.
    static AreaList FreeImuHomes();

    // ---- Areas behind entrances ----

    static AreaName GetAreaLinkEntrance(AreaName areaName);
    static AreaName GetEntranceAreaExit(AreaName areaName);

    // Back to the start state: the table and every cache are dropped (tests, language change).
    static void Reset();

private:
    static const areaInfo* findRow(AreaName area);
    static AreaName cachedArea(AreaName& cache, AreaType type);
    static const AreaList& gatherAreas(std::optional<AreaList>& cache, bool areaInfo::*flag);
    static AreaName leaderHome(AreaName& cache, AreaType type);
    static bool isAchievementCompleted(AchievementData::Kind kind);

    static inline std::optional<AreaTable> areaInfos;

    static inline AreaName cacheMikoHome = AreaName::unknown;
    static inline AreaName cachePriestHome = AreaName::unknown;
    static inline AreaName cacheKingHome = AreaName::unknown;
    static inline AreaName cacheKnightLeaderHome = AreaName::unknown;
    static inline AreaName cacheGunnerLeaderHome = AreaName::unknown;
    static inline AreaName thermaeArea = AreaName::unknown;
    static inline AreaName ladaHouse = AreaName::unknown;
    static inline AreaName cheeseArea = AreaName::unknown;
    static inline AreaName craftKingArea = AreaName::unknown;
    static inline AreaName craftStrikerArea = AreaName::unknown;
    static inline AreaName craftGunnerArea = AreaName::unknown;
    static inline AreaName atriumGardenArea = AreaName::unknown;
    static inline AreaName greenHouseArea = AreaName::unknown;
    static inline AreaName orchardArea = AreaName::unknown;
    static inline AreaName pubArea = AreaName::unknown;
    static inline AreaName marketArea = AreaName::unknown;
    static inline AreaName importShopArea = AreaName::unknown;
    static inline AreaName stadium2Area = AreaName::unknown;
    static inline AreaName societyHalLArea = AreaName::unknown;
    static inline AreaName parliamentArea = AreaName::unknown;

    static inline std::optional<AreaList> mofuAreas;
    static inline std::optional<AreaList> mineAreas;
    static inline std::optional<AreaList> herbAreas;
    static inline std::optional<AreaList> fishingAreas;
    static inline std::optional<AreaList> plantAreas;
    static inline std::optional<AreaList> riverCollectAreas;
    static inline std::optional<AreaList> deliveryAreas;

    static inline int32_t cacheFountainPrice = 0;
    static inline AreaList cacheRndTypes;
};

} // namespace kingdom
