// Tests of AreaData: reading the area table, its predicates and lists, house prices, the dungeon licence classes and the random places.
#include "world/areas/AreaData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "master/MasterDungeon.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/MofuData.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaNameExt.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom::area_data_test {
namespace {

namespace fs = std::filesystem;
using Type = AreaData::AreaType;
using Zone = AreaData::WeatherZone;

// Goes straight to BuildTable, without resource files, language or the cached table. The ordered
// JSON type keeps the rows as written, and an empty result means the build was given up. Text that
// is not JSON at all throws in parse instead.
std::optional<AreaData::AreaTable> build(const char* text)
{
    return AreaData::BuildTable(nlohmann::ordered_json::parse(text));
}

TEST(AreaTableReader, MissingKeysKeepTheDefaultsAndBadValuesReadAsZero)
{
    // Each row mixes several cases. The null row and the unknown area name are accepted too, and
    // neither stops the others from being read.
    auto table = build(R"({
        "area_port1": {"CameraType": "2", "price": "1234", "type": "Port", "Mofu": "TRUE", "map_x": "1.5"},
        "area_port2": {"price": "abc", "collider_r": "wide", "Fishing": "yes", "type": "NoSuchType"},
        "area_port3": {"name": "", "price": "", "Plant": "false"},
        "area_kinghome": null,
        "no_such_area": {"name": "Nowhere"}
    })");
    // NoSuchType and no_such_area match no enum member, and the error they leave behind must not
    // reach later tests. It is cleared before the assertion so that a failure here clears it as
    // well.
    EnumUtility::ResetErrorForTests();
    ASSERT_TRUE(table);
    // The table is keyed by the number of the area, not by its name. at throws when the row is
    // missing, which fails the test instead of adding an empty row as operator[] would.
    const AreaData::areaInfo& port1 = table->at(static_cast<uint16_t>(AreaName::area_port1));
    EXPECT_EQ(port1.Area, AreaName::area_port1);
    EXPECT_EQ(port1.CameraType, 6) << "three times the resource's integer";
    EXPECT_EQ(port1.Price, 1234);
    EXPECT_EQ(port1.Type, Type::Port);
    // The case of the letters does not matter for true, but other words for it do not count: "yes"
    // in the next row reads as false.
    EXPECT_TRUE(port1.IsMofu);
    EXPECT_FLOAT_EQ(port1.MapX, 1.5f);
    EXPECT_FLOAT_EQ(port1.ColliderR, 2.0f) << "no collider_r: the default radius";
    EXPECT_FALSE(port1.Name.has_value());

    // Missing, empty and unreadable are three different inputs. For a price, no key and "" both
    // leave DefaultPrice, while "abc" gives 0; the radius likewise stays 2 without a key and
    // becomes 0 for "wide".
    const AreaData::areaInfo& port2 = table->at(static_cast<uint16_t>(AreaName::area_port2));
    EXPECT_EQ(port2.Price, 0) << "a present value that does not parse is 0, not the default";
    EXPECT_FLOAT_EQ(port2.ColliderR, 0.0f);
    EXPECT_FALSE(port2.IsFishing);
    EXPECT_EQ(port2.Type, Type::None) << "no member: the first member";

    const AreaData::areaInfo& port3 = table->at(static_cast<uint16_t>(AreaName::area_port3));
    EXPECT_EQ(port3.Price, AreaData::DefaultPrice) << "an empty value counts as missing";
    EXPECT_FALSE(port3.Name.has_value());

    const AreaData::areaInfo& king = table->at(static_cast<uint16_t>(AreaName::area_kinghome));
    // A null row still names its area, so it exists, with defaults in its other fields.
    EXPECT_TRUE(king.IsExist());
    EXPECT_EQ(king.Price, AreaData::DefaultPrice);
    EXPECT_EQ(king.Weather, Zone::Unknown);

    // A name that is no area is kept as the row of unknown.
    const AreaData::areaInfo& nowhere = table->at(0);
    // IsExist looks at the area the row names and not at whether the table holds a row: this one
    // is in the table and still answers false.
    EXPECT_FALSE(nowhere.IsExist());
    EXPECT_EQ(nowhere.Name, "Nowhere");
}

// One broken member costs the whole table and not just its own row, so a caller gets either all
// rows or none.
TEST(AreaTableReader, AbandonsTheBuildOnBrokenMembers)
{
    // A single unknown name was accepted in the test above; here the second one collides with it
    // under key 0. In the last case the key "2" is read as the number of area_port1, so it
    // collides with the row before it although the two texts differ.
    const char* broken[] = {
        R"({"nowhere1": {}, "nowhere2": {}})",                   // a second row for unknown
        R"({"area_port1": {"price": 5}})",                       // a number, not a text
        R"({"area_port1": {"Mofu": true}})",                     // a JSON boolean
        R"({"area_port1": "Port"})",                             // a row that is no object
        R"({"area_port1": {}, "2": {"name": "the same area"}})", // one area twice, by number
    };
    for (const char* text : broken) {
        EXPECT_FALSE(build(text)) << text;
    }
    EnumUtility::ResetErrorForTests();
    // The type of a value is checked only for keys the table reads, so the number 5, which is
    // refused for price, does no harm under another key.
    EXPECT_TRUE(build(R"({"area_port1": {"unlisted_key": 5}})")) << "keys the table does not read are left alone";
}

// A small kingdom with its own area table and link lines in a temporary resource folder.
class AreaTableFixture : public testing::WorldFixture {
protected:
    // The base fixture goes first, since the world it prepares is used by the steps after it. The
    // tables are reset once the root points at the new folder, which holds no area table until a
    // test calls Write.
    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        // The process id and the test name make the folder unique, so tests running at the same
        // time do not overwrite or delete each other's files.
        root = fs::temp_directory_path() / ("areadata_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Text");
        engine::Resources::SetRoot(root.string());
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        LinkAreaData::Reset();
        WorldData::initAreaTraffic();
    }
    // Undoes SetUp from the inside out: the cached tables go first, then the root is put back,
    // then the folder is deleted, and the base fixture takes its world down last.
    void TearDown() override
    {
        AreaData::Reset();
        LinkAreaData::Reset();
        engine::Resources::SetRoot("");
        // The system texts read from the temporary folder (none) must not serve the next test.
        SystemTextExt::ClearCache();
        EnumUtility::ResetErrorForTests();
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not turn a passed test into a failed one.
        std::error_code ignored;
        fs::remove_all(root, ignored);
        testing::WorldFixture::TearDown();
    }
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before Unload makes the loader forget texts it has already read. An area table that was
    // already built stays as it is: to replace one, a test calls AreaData::Reset as well.
    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(root / "Text" / (name + ".txt"), std::ios::binary) << text;
        ResourceLoad::Unload();
    }
    // The fixture has no player until a test calls this, which some tests use to check the case
    // without one.
    std::shared_ptr<HumanData> Player()
    {
        auto man = AddCitizen("Pat");
        HumanData::SetPlayerId(man->ManId());
        return man;
    }
    engine::Runtime runtime;
    fs::path root;
};

TEST_F(AreaTableFixture, TheTableIsReadInTheCurrentLanguageAndRetriedWhileMissing)
{
    // No file exists yet. The queries answer defaults, and the failed build is not remembered, so
    // the first query after Write succeeds without a reset.
    EXPECT_EQ(AreaData::allAreaInfo(), nullptr);
    EXPECT_EQ(AreaData::GetAreaType(AreaName::area_port1), Type::None);
    EXPECT_FLOAT_EQ(AreaData::GetColliderRadius(AreaName::area_port1), 2.0f);

    Write("AreaData_en", R"({"area_port1": {"name": "Harbour", "type": "Port"}})");
    Write("AreaData_jp", R"({"area_port1": {"name": "Minato", "type": "Port"}})");
    EXPECT_EQ(AreaData::GetAreaName(AreaName::area_port1), "Harbour") << "the next query builds the table";

    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    EXPECT_EQ(AreaData::GetAreaName(AreaName::area_port1), "Harbour") << "the table keeps its language";
    // Only the reset makes the new language count, because the table with the English names would
    // otherwise serve every later query.
    AreaData::Reset();
    EXPECT_EQ(AreaData::GetAreaName(AreaName::area_port1), "Minato");

    // An area without a row answers the defaults; getAreaInfo's row names no area.
    const AreaData::areaInfo none = AreaData::getAreaInfo(AreaName::area_port2);
    EXPECT_FALSE(none.IsExist());
    EXPECT_EQ(none.Price, AreaData::DefaultPrice);
    EXPECT_EQ(AreaData::GetHomeKeyword(AreaName::area_port2), AreaData::HomeCategory::Unknown);
}

TEST_F(AreaTableFixture, ZoneAndTypePredicates)
{
    // The area names are only carriers here: the answers must follow from the zone or type written
    // in the row, whatever place the name suggests. area_farm1 and dungeon_2_k are left out on
    // purpose to test areas without a row.
    Write("AreaData_en", R"({
        "area_port1": {"WeatherType": "Plain"}, "area_port2": {"WeatherType": "Forest"},
        "area_port3": {"WeatherType": "Mountain"}, "area_thrones": {"WeatherType": "ShadyForest"},
        "area_parliament": {"WeatherType": "DarkForest"}, "area_garden_c": {"WeatherType": "ShadyCave"},
        "area_kinghome": {"WeatherType": "Indoor", "map_type": "MyHome", "type": "King"},
        "dungeon_1": {"type": "Dungeon"}, "dungeon_event_1": {"type": "EventDungeon"},
        "area_castletown_1_1_2F": {"type": "Home2F"}, "area_strikerhome1_2F": {"type": "Striker2F"},
        "area_castletown_1": {"type": "Entrance"}, "area_castlestreet": {"type": "PublicSpace"},
        "area_yomi": {"type": "Reserved"}})");
    // One expected value, bgm, serves both IsOutsideBGM and IsOutsideTalk, which must agree for
    // each zone.
    struct Case {
        AreaName area;
        bool option, bgm, inside;
    };
    // Outdoors is graded. Plain, Forest and Mountain pass all the outside predicates, while
    // ShadyForest and DarkForest pass only IsOutsideOption. ShadyCave and an area without a row
    // are neither outside nor inside, so IsInside must not be taken as the opposite of the others.
    const Case zones[] = {
        {AreaName::area_port1, true, true, false},       {AreaName::area_port2, true, true, false},
        {AreaName::area_port3, true, true, false},       {AreaName::area_thrones, true, false, false},
        {AreaName::area_parliament, true, false, false}, {AreaName::area_garden_c, false, false, false},
        {AreaName::area_kinghome, false, false, true},   {AreaName::area_farm1, false, false, false},
    };
    for (const Case& c : zones) {
        SCOPED_TRACE(EnumUtility::GetName(c.area));
        EXPECT_EQ(AreaData::IsOutsideOption(c.area), c.option);
        EXPECT_EQ(AreaData::IsOutsideBGM(c.area), c.bgm);
        EXPECT_EQ(AreaData::IsOutsideTalk(c.area), c.bgm);
        EXPECT_EQ(AreaData::IsInside(c.area), c.inside);
    }
    EXPECT_TRUE(AreaData::IsDungeon(AreaName::dungeon_1));
    // IsDungeon covers event dungeons too, while IsEventDungeon leaves out the ordinary ones. Code
    // that means only ordinary dungeons has to ask both.
    EXPECT_TRUE(AreaData::IsDungeon(AreaName::dungeon_event_1));
    EXPECT_FALSE(AreaData::IsEventDungeon(AreaName::dungeon_1));
    EXPECT_TRUE(AreaData::IsEventDungeon(AreaName::dungeon_event_1));
    EXPECT_FALSE(AreaData::IsDungeon(AreaName::dungeon_2_k)) << "no row, no dungeon";
    EXPECT_TRUE(AreaData::IsHome2FArea(AreaName::area_castletown_1_1_2F));
    EXPECT_TRUE(AreaData::IsHome2FArea(AreaName::area_strikerhome1_2F));
    EXPECT_FALSE(AreaData::IsHome2FArea(AreaName::area_kinghome));
    EXPECT_TRUE(AreaData::IsHomeArea(AreaName::area_kinghome));
    EXPECT_TRUE(AreaData::IsEntranceArea(AreaName::area_castletown_1));
    EXPECT_TRUE(AreaData::IsPublicSpaceArea(AreaName::area_castlestreet));

    // None of these numbers has a row, so the answer comes from the number alone: 900 and 903 lie
    // inside the premium range, 899 and 1000 outside.
    for (int32_t value : {899, 900, 903, 1000}) {
        EXPECT_EQ(AreaData::IsPremiumArea(static_cast<AreaName>(value)), value == 900 || value == 903) << value;
    }
    // The arena and area_fomos have no row in this table and are barred all the same, so they are
    // known by their names; area_yomi is barred through its type.
    EXPECT_TRUE(AreaData::IsCanNotEnterNPCArea(AreaName::area_pvp_arena));
    EXPECT_TRUE(AreaData::IsCanNotEnterNPCArea(AreaName::area_fomos));
    EXPECT_TRUE(AreaData::IsCanNotEnterNPCArea(AreaName::area_yomi)) << "Reserved";
    EXPECT_FALSE(AreaData::IsCanNotEnterNPCArea(AreaName::area_port1));
    EXPECT_TRUE(AreaData::IsImuHome(AreaName::area_workshop_s));
    EXPECT_FALSE(AreaData::IsImuHome(AreaName::area_port1));
    const AreaData::AreaList some{AreaName::area_port1};
    EXPECT_TRUE(AreaData::IsContainsArea(&some, AreaName::area_port1));
    // A missing list contains nothing, so callers may pass null.
    EXPECT_FALSE(AreaData::IsContainsArea(nullptr, AreaName::area_port1));
}

TEST_F(AreaTableFixture, ListsFollowTableOrderAndCachesHoldTheirFirstAnswer)
{
    // area_farm2 stands before area_farm1 so that a list sorted by name or number would differ
    // from one in table order.
    Write("AreaData_en", R"({
        "area_farm2": {"type": "Farm", "Mofu": "true"}, "area_farm1": {"type": "Farm", "Fishing": "true"},
        "area_fomos": {"Mofu": "true", "Fishing": "true"}, "area_knightcaptain": {"type": "Knight"},
        "area_castletown_1_1_1F": {"type": "Home", "discount": "Knight"}, "area_oldtown1_1_1F": {"type": "Home", "discount": "Magic"},
        "area_thermae": {"type": "Thermae"}, "area_shrine": {"type": "PublicSpace", "DateSpot": "true"},
        "area_ranch2": {"type": "Bazaar"}, "area_kinghome": {"type": "King"}})");
    EXPECT_EQ(AreaData::Farms(), (AreaData::AreaList{AreaName::area_farm2, AreaName::area_farm1}));
    // The homes of a company are found by the discount of a house and not by its type:
    // area_knightcaptain has type Knight and is not listed. Gunner houses carry the discount
    // Magic.
    EXPECT_EQ(AreaData::KnightHomes(), AreaData::AreaList{AreaName::area_castletown_1_1_1F});
    EXPECT_EQ(AreaData::GunnerHomes(), AreaData::AreaList{AreaName::area_oldtown1_1_1F});
    EXPECT_TRUE(AreaData::FarmersHomes().empty());
    EXPECT_EQ(AreaData::FindDateSpotAreas(), AreaData::AreaList{AreaName::area_shrine});
    EXPECT_TRUE(AreaNameExt::IsDateSpot(AreaName::area_shrine));
    EXPECT_FALSE(AreaNameExt::IsDateSpot(AreaName::area_thermae));
    EXPECT_TRUE(AreaNameExt::IsYomi(AreaData::YomiArea()));
    EXPECT_EQ(AreaData::ThermaeArea(), AreaName::area_thermae);
    EXPECT_EQ(AreaData::KingHomes(), AreaName::area_kinghome);
    // No row is a pub. The getters for a single area answer unknown then, so a caller has to check
    // before going there.
    EXPECT_EQ(AreaData::PubArea(), AreaName::unknown);

    // The gathering areas leave out the areas only the player enters, and are one shared array.
    EXPECT_EQ(AreaData::MofuAreas(), AreaData::AreaList{AreaName::area_farm2});
    // Comparing addresses shows that both calls hand out the same array and do not build a new
    // one. Callers share it through a const reference.
    EXPECT_EQ(&AreaData::MofuAreas(), &AreaData::MofuAreas());
    EXPECT_TRUE(AreaData::IsAreaFishing(AreaName::area_farm1));
    // The row of area_fomos says Fishing, yet the answer is false: the query follows the filtered
    // list and not the flag in the row.
    EXPECT_FALSE(AreaData::IsAreaFishing(AreaName::area_fomos));

    const AreaData::AreaList& random = AreaData::GetRandomAreaList();
    // Five of the ten rows remain. The two houses, the king's home, the Knight area and area_fomos
    // are left out, and the rest keep their table order.
    EXPECT_EQ(random, (AreaData::AreaList{AreaName::area_farm2, AreaName::area_farm1, AreaName::area_thermae,
                                          AreaName::area_shrine, AreaName::area_ranch2}));
    EXPECT_EQ(&random, &AreaData::GetRandomAreaList());

    // No Knight area is Unique: unknown, and the next call searches again.
    EXPECT_EQ(AreaData::KnightLeaderHomes(), AreaName::unknown);
    // Both steps are needed: the reset drops the built table, and Write replaces the text it is
    // built from.
    AreaData::Reset();
    Write("AreaData_en", R"({"area_knightcaptain": {"type": "Knight", "keyword": "Unique"}})");
    // The leader's home is the area whose type is Knight and whose keyword is Unique; the type
    // alone did not suffice above.
    EXPECT_EQ(AreaData::KnightLeaderHomes(), AreaName::area_knightcaptain);
    EXPECT_EQ(AreaData::GunnerLeaderHomes(), AreaName::unknown);
}

TEST_F(AreaTableFixture, HousePricesLocksAndTheTenthDiscount)
{
    // The prices 1234 and 999 do not divide by ten, so the tests show that the remainder is
    // dropped and not rounded: 999 becomes 99, not 100. The Residence row has no discount and
    // keeps its full price even for a knight.
    Write("AreaData_en", R"({
        "area_castletown_1_1_1F": {"type": "Home", "keyword": "Castle", "price": "1234", "discount": "Knight"},
        "area_oldtown1_1_1F": {"type": "Home", "keyword": "Gunner", "price": "999", "discount": "Magic"},
        "area_suburb1_1": {"type": "Home", "keyword": "Residence", "price": "500"},
        "area_fountain_1_1_1": {"type": "Home", "keyword": "Fountain", "price": "80000"}})");
    const AreaName castle = AreaName::area_castletown_1_1_1F;
    std::shared_ptr<HumanData> pc = Player();
    std::shared_ptr<HumanData> npc = AddCitizen("Kim");
    // Both men are knights, so the different prices below come only from one of them being the
    // player.
    pc->SetCompany(HumanData::Group::Knight);
    npc->SetCompany(HumanData::Group::Knight);

    EXPECT_EQ(AreaData::IsUnlockedHouse(pc.get(), castle), AreaData::HomeCategory::Castle);
    // The lock is decided before the discount. The answer -2 is a signal and not an amount, so a
    // caller must look for it before taking money.
    EXPECT_EQ(AreaData::HomePrice(castle, pc.get()), -2) << "locked until the Knight achievement";
    EXPECT_EQ(AreaData::HomePrice(castle, npc.get()), 123) << "a citizen who is not the player is never locked";
    EXPECT_EQ(AreaData::HomePrice(AreaName::area_suburb1_1, pc.get()), 500) << "Residence houses are open";
    // Without a buyer there is neither a lock nor a discount, and the price of the row is
    // returned.
    EXPECT_EQ(AreaData::HomePrice(castle, nullptr), 1234);
    EXPECT_EQ(AreaData::GetFoutainPrice(), 80000);

    AchievementData& achievements = *WorldData::Achievement();
    Info().Today()->Set(Today() + 16, 0.0f); // achievements count once the kingdom has started
    // The prices that follow depend on this achievement, so the test ends here if it cannot be
    // completed.
    ASSERT_TRUE(achievements.SetComplete(AchievementData::Kind::Knight));
    EXPECT_EQ(AreaData::HomePrice(castle, pc.get()), 123) << "1234 less nine tenths, remainder dropped";
    EXPECT_EQ(AreaData::HomePrice(AreaName::area_oldtown1_1_1F, pc.get()), -2) << "Gunner houses wait for Gunner";
    ASSERT_TRUE(achievements.SetComplete(AchievementData::Kind::Gunner));
    EXPECT_EQ(AreaData::HomePrice(AreaName::area_oldtown1_1_1F, pc.get()), 999) << "a knight pays the full gunner price";
    // The discount follows the company at the moment of the call. Changing from knight to gunner
    // swaps the two results: the gunner house falls from 999 to 99 and the castle house rises from
    // 123 back to 1234. Neither house becomes locked again.
    pc->SetCompany(HumanData::Group::Gunner);
    EXPECT_EQ(AreaData::HomePrice(AreaName::area_oldtown1_1_1F, pc.get()), 99);
    EXPECT_EQ(AreaData::HomePrice(castle, pc.get()), 1234);

    EXPECT_EQ(AreaData::GetHomeCategoryLabelId(AreaData::HomeCategory::Unknown), 557);
    EXPECT_EQ(AreaData::GetHomeCategoryLabelId(AreaData::HomeCategory::Tavern), 565);
    // A number that is not a category with a label gives an empty result and not some neighbouring
    // label.
    EXPECT_FALSE(AreaData::GetHomeCategoryLabelId(static_cast<AreaData::HomeCategory>(9)));
}

// The decision works on plain flags, so this test needs no fixture, world or area table.
TEST(DungeonLicenseClasses, DecisionTable)
{
    using L = DungeonLicense;
    // A holder starts with no flag set, and that is what counts as a child here.
    AreaData::LicenseHolder child;
    AreaData::LicenseHolder adult;
    adult.isAdult = true;
    AreaData::LicenseHolder traveler = adult;
    traveler.isTraveler = true;
    AreaData::LicenseHolder exKnight = adult;
    exKnight.isKnightOld = true;
    AreaData::LicenseHolder royal = adult;
    royal.isRoyal = true;
    // This holder is not an adult, but a licence stands in for age: it opens both Adult and
    // AdultNotTraveler.
    AreaData::LicenseHolder childFarmLicence;
    childFarmLicence.licenceFarmer = true;
    AreaData::LicenseHolder childStrikerLicence;
    childStrikerLicence.licenceStriker = true;
    AreaData::LicenseHolder slayer;
    slayer.isDragonSlayer = true;
    AreaData::LicenseHolder slayerPlayer = slayer;
    slayerPlayer.isPlayer = true;
    AreaData::LicenseHolder player;
    player.isPlayer = true;

    struct Case {
        const char* who;
        // A reference, so the holders above must live as long as the cases. The flags in pass are
        // indexed by the number of the licence class, in the order listed here.
        const AreaData::LicenseHolder& holder;
        // All, Adult, AdultNotTraveler, Fighter, Knight, Striker, Gunner, PlayerOnly, DragonSlayer, Invittes
        std::array<bool, 10> pass;
    };
    // The slayer passes the first seven classes without being an adult or a knight, but
    // PlayerOnly, DragonSlayer and Invittes also require the player. The player child shows the
    // reverse: it passes PlayerOnly and Invittes, but not DragonSlayer, which needs both flags. A
    // royal adult counts as a fighter without belonging to a company.
    const Case cases[] = {
        {"child", child, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"adult", adult, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"traveller", traveler, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"former knight", exKnight, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {"royal adult", royal, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"child with farm licence", childFarmLicence, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"child with striker licence", childStrikerLicence, {1, 1, 1, 1, 0, 1, 0, 0, 0, 0}},
        {"dragon slayer", slayer, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {"dragon slayer player", slayerPlayer, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"player child", player, {1, 0, 0, 0, 0, 0, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        // The bound equals the size of pass. A new licence class needs a longer array, a new
        // column in each case and a higher bound here.
        for (int32_t license = 0; license < 10; ++license) {
            EXPECT_EQ(AreaData::TestLicenseClass(static_cast<L>(license), c.holder), c.pass[license])
                << c.who << " / " << EnumUtility::GetName(static_cast<L>(license));
        }
    }
}

TEST_F(AreaTableFixture, BarredAreasAndClosedDungeons)
{
    Write("AreaData_en", R"({"area_fomos": {}, "area_pvp_arena": {}, "area_port1": {}, "dungeon_1": {"type": "Dungeon"}})");
    std::shared_ptr<HumanData> pc = Player();
    std::shared_ptr<HumanData> npc = AddCitizen("Kim");
    // Without a person the answer is no, even for the port, which is open to an ordinary citizen
    // below.
    EXPECT_FALSE(AreaData::TestDungeonLicense(nullptr, AreaName::area_port1, false, false));
    EXPECT_FALSE(AreaData::TestDungeonLicense(npc.get(), AreaName::area_fomos, false, false));
    // area_fomos is open to the player and closed to other citizens, while the arena below is
    // closed even to the player.
    EXPECT_TRUE(AreaData::TestDungeonLicense(pc.get(), AreaName::area_fomos, false, false));
    EXPECT_TRUE(AreaData::TestDungeonLicense(npc.get(), AreaName::area_port1, false, false));
    EXPECT_FALSE(AreaData::TestDungeonLicense(pc.get(), AreaName::area_pvp_arena, false, false))
        << "no PvP event is holding";
    EXPECT_FALSE(AreaData::TestDungeonLicense(pc.get(), AreaName::dungeon_1, false, false))
        << "a dungeon without a master row is closed";
}

TEST_F(AreaTableFixture, FreeRandomAreasLeaveOutHousesFloorsAndBarredKinds)
{
    // There is one row for each reason to be left out, beside the few that should remain: a farm,
    // a public space and the thermae.
    Write("AreaData_en", R"({
        "area_farm1": {"type": "Farm"}, "area_castlestreet": {"type": "PublicSpace"},
        "area_castletown_1": {"type": "Entrance"}, "area_stable": {"type": "CowShed"}, "area_hall": {"type": "Bazaar"},
        "area_castletown_1_1_1F": {"type": "Home", "keyword": "Castle"}, "area_castletown_1_1_2F": {"type": "Home2F"},
        "area_yomi": {"type": "Reserved"}, "area_fomos": {}, "dungeon_1": {"type": "Dungeon"}, "area_thermae": {"type": "Thermae"}})");
    std::shared_ptr<HumanData> man = AddCitizen("Kim");
    std::shared_ptr<ImuData> imu = AddBeing<ImuData>();
    // No being gives an empty optional, which differs from a list without areas.
    EXPECT_FALSE(AreaData::FreeRandomAreas(nullptr));
    // The result depends on who asks: the farm is left out for a citizen and offered to an imu.
    // The cow shed and the bazaar are closed to both, although GetRandomAreaList keeps a bazaar
    // row.
    EXPECT_EQ(AreaData::FreeRandomAreas(man.get()), (AreaData::AreaList{AreaName::area_castlestreet, AreaName::area_thermae}));
    EXPECT_EQ(AreaData::FreeRandomAreas(imu.get()),
              (AreaData::AreaList{AreaName::area_farm1, AreaName::area_castlestreet, AreaName::area_thermae}));
}

TEST_F(AreaTableFixture, LotteryRandomAreaWeighsByTraffic)
{
    // Null and an empty list both mean that there is nothing to draw from, and the draw answers
    // unknown.
    EXPECT_EQ(AreaData::LotteryRandomArea(nullptr), AreaName::unknown);
    const AreaData::AreaList empty;
    EXPECT_EQ(AreaData::LotteryRandomArea(&empty), AreaName::unknown);

    // Sixty arrivals are enough to bring the weight of the port down to its lowest value, 1.
    for (int32_t i = 0; i < 60; ++i) {
        WorldData::AppendAreaTraffic(AreaName::area_port1);
    }
    const AreaData::AreaList one{AreaName::area_port1};
    EXPECT_EQ(AreaData::LotteryRandomArea(&one), AreaName::area_port1) << "one area, however crowded";

    // port1 is full (weight 1), port2 is empty (weight 50).
    const AreaData::AreaList two{AreaName::area_port1, AreaName::area_port2};
    int32_t crowded = 0;
    // With weights 1 and 50 the port should win 1 draw in 51, about 39 of 2000. The limits of more
    // than 0 and fewer than 200 leave wide room for chance, yet equal weights, at about 1000,
    // would fail.
    const int32_t draws = 2000;
    for (int32_t i = 0; i < draws; ++i) {
        const AreaName area = AreaData::LotteryRandomArea(&two);
        // The count below takes any area that is not the port for area_port2, so a third answer
        // has to stop the test here.
        ASSERT_TRUE(area == AreaName::area_port1 || area == AreaName::area_port2);
        crowded += area == AreaName::area_port1 ? 1 : 0;
    }
    EXPECT_GT(crowded, 0) << "a full area keeps weight 1; seed " << Seed;
    EXPECT_LT(crowded, draws / 10) << "seed " << Seed;
}

TEST_F(AreaTableFixture, FreeImuHomesWithoutImusAreAllTwelveInOrder)
{
    // No table is written in this test: the homes come from the fixed list, and with no imu about
    // none of them is taken.
    const AreaData::AreaList all = AreaData::FreeImuHomes();
    EXPECT_EQ(all, AreaData::AreaList(AreaData::ImuHomes.begin(), AreaData::ImuHomes.end()));
}

TEST_F(AreaTableFixture, AnImuHomeStaysTakenWhileItsImuIsOwned)
{
    auto player = Player();
    // The family gets the id 1, the same number that SetMarriage is given below, so the player
    // belongs to a family before becoming an owner.
    WorldData::ListFamilys().push_back(MakeFamily(1, "Oak", player->ManId()));
    player->Profile()->SetMarriage(1);
    auto imu = AnimalData::Create<ImuData>(Info().Today().get(), AreaName::area_garden_c);
    WorldData::AddAnimal(imu);
    imu->SetOwner(player);
    // Taking an owner has moved the imu's home away from area_garden_c. This must hold first, or
    // the checks below would only show that a home still lived in is taken.
    ASSERT_NE(imu->HomeArea(), AreaName::area_garden_c);
    const AreaData::AreaList free = AreaData::FreeImuHomes();
    // Twelve homes less the one the imu came from. It stays reserved although its imu now lives
    // elsewhere.
    EXPECT_EQ(free.size(), 11u);
    EXPECT_EQ(std::count(free.begin(), free.end(), AreaName::area_garden_c), 0);
}

// The mofus are topped up to twice the mofu areas, never in the player's area.
TEST_F(AreaTableFixture, RecoverMofuFillsTheMofuAreasOtherThanThePlayers)
{
    // Three mofu areas make a goal of 6. Two mofus exist already, so 4 are to be made.
    Write("AreaData_en", R"({"area_gatepark": {"Mofu": "true"}, "area_ranch2": {"Mofu": "true"},
        "area_belvederepark": {"Mofu": "true"}})");
    auto player = Player();
    // The player's area still counts towards the goal, but none of the new mofus may appear in it.
    MoveTo(*player, AreaName::area_ranch2);
    for (int i = 0; i < 2; ++i) {
        WorldData::AddAnimal(AnimalData::Create<MofuData>(Info().Today().get(), AreaName::area_gatepark));
    }
    EXPECT_EQ(WorldData::CountMofu(), 2);
    WorldData::RecoverMofu(false);
    EXPECT_EQ(WorldData::CountMofu(), 6);
    // Drops the kept count so that the next query counts the animals afresh. A mofu added without
    // raising the kept count would show as a difference here.
    WorldData::ResetCountMofu();
    EXPECT_EQ(WorldData::CountMofu(), 6) << "the count kept matches a new count";
    int made = 0;
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        MofuData* mofu = mob->GetMofu();
        // The two mofus added by hand stand in area_port1, which is no mofu area in this table, so
        // skipping that area leaves just the new ones. GetMofu is null for other animals.
        if (!mofu || mofu->NowArea() == AreaName::area_port1) {
            continue;
        }
        ++made;
        EXPECT_NE(mofu->NowArea(), AreaName::area_ranch2);
        EXPECT_EQ(mofu->HomeArea(), mofu->NowArea());
        EXPECT_TRUE(mofu->HomeArea() == AreaName::area_gatepark || mofu->HomeArea() == AreaName::area_belvederepark);
    }
    EXPECT_EQ(made, 4) << "seed " << Seed;
    // How the 4 divide between the two areas is left to chance, so only their sum is checked.
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_gatepark, false) +
                  WorldData::GetAreaTraffic(AreaName::area_belvederepark, false),
              4)
        << "each new mofu counts in its area";

    WorldData::RecoverMofu(false);
    EXPECT_EQ(WorldData::CountMofu(), 6) << "nothing more when the areas are full";
}

TEST_F(AreaTableFixture, RecoverMofuMakesNoneWithoutALivingPlayerOrAnAreaLeft)
{
    Write("AreaData_en", R"({"area_gatepark": {"Mofu": "true"}})");
    // Player has not been called yet, so the kingdom has no player although a mofu area is free.
    WorldData::RecoverMofu(false);
    EXPECT_EQ(WorldData::CountMofu(), 0) << "no player";
    auto player = Player();
    MoveTo(*player, AreaName::area_gatepark);
    WorldData::RecoverMofu(false);
    EXPECT_EQ(WorldData::CountMofu(), 0) << "the player stands in the only mofu area";
    // The player leaves the mofu area before dying, so that the area is free again and only the
    // death can explain why no mofu is made.
    MoveTo(*player, AreaName::area_port1);
    Kill(player);
    WorldData::RecoverMofu(false);
    EXPECT_EQ(WorldData::CountMofu(), 0) << "a dead player";
}

TEST_F(AreaTableFixture, EntranceLinks)
{
    Write("AreaData_en", R"({"area_castletown_1": {"type": "Entrance"},
        "area_castletown_1_1_1F": {"map_type": "MyHome"}, "area_castlestreet": {"type": "PublicSpace"}})");
    // Each line gives an area, an equals sign and its neighbours separated by commas. The name has
    // no language ending, unlike that of the area table. The house is put before the street on the
    // second line so that the first neighbour is not the right answer.
    Write("LinkArea", "area_castlestreet=area_castletown_1\n"
                      "area_castletown_1=area_castletown_1_1_1F,area_castlestreet\n"
                      "area_castletown_1_1_1F=area_castletown_1\n");
    // The search goes through the neighbours for one of type Entrance. area_port1 has no line and
    // so gives unknown.
    EXPECT_EQ(AreaData::GetAreaLinkEntrance(AreaName::area_castlestreet), AreaName::area_castletown_1);
    EXPECT_EQ(AreaData::GetAreaLinkEntrance(AreaName::area_port1), AreaName::unknown);
    EXPECT_EQ(AreaData::GetEntranceAreaExit(AreaName::area_castletown_1), AreaName::area_castlestreet)
        << "the first neighbour that is not a home";
    // The street has a neighbour that is not a home, yet the answer is unknown, because the street
    // itself is no entrance.
    EXPECT_EQ(AreaData::GetEntranceAreaExit(AreaName::area_castlestreet), AreaName::unknown);
}

} // namespace
} // namespace kingdom::area_data_test

namespace kingdom::area_data_test {
namespace {

TEST_F(AreaTableFixture, FishingSpotsByTheHourAndTheFishingMastersOwnArea)
{
    using enum AreaName;
    Write("AreaData_en", R"({"area_port1": {"Fishing": "true"}, "area_port2": {"Fishing": "true"},
        "area_trail": {"Fishing": "true"}, "area_fomos": {"Fishing": "true"}})");
    const AreaData::AreaList all{area_port1, area_port2, area_trail};
    // The list is checked first because later answers are compared with the same three areas.
    // area_fomos is missing although its row says Fishing.
    ASSERT_EQ(AreaData::FishingAreas(), all);
    // A summer morning in its first period: only the wooden-bridge group bites.
    Info().Today()->Set(GameDate(2, 10, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
    EXPECT_TRUE(AreaData::IsFishingSpot(area_port2));
    EXPECT_FALSE(AreaData::IsFishingSpot(area_port1));
    EXPECT_FALSE(AreaData::IsFishingSpot(area_fomos)) << "never a spot, whatever its hit value";

    auto master = AddCitizen("Fisher");
    // The assignment replaces the whole flag field, so the title is the only flag this citizen
    // holds.
    HumanDataTestAccess::flgT(*master) = 524288; // the fishing master's title
    MoveTo(*master, area_port1);
    auto other = AddCitizen("Walker");
    MoveTo(*other, area_port1);
    // The master's list is narrowed to where something bites, here area_port2, plus the place
    // where he stands. area_trail is neither and drops out.
    EXPECT_EQ(AreaData::GetFishingSpotAreas(master.get()), (AreaData::AreaList{area_port1, area_port2}))
        << "the master's own area stays although nothing bites there";
    // The other citizen stands in the same place but has no title, so his list is not narrowed.
    // Without a person the full list is given as well.
    EXPECT_EQ(AreaData::GetFishingSpotAreas(other.get()), all);
    EXPECT_EQ(AreaData::GetFishingSpotAreas(nullptr), all);

    // The fourth period of a part of the day: no spot anywhere.
    Info().Today()->Set(GameDate(2, 10, GameDate::Hour::Morning, GameDate::Koku::Fourth).Value(), 0.0f);
    EXPECT_FALSE(AreaData::IsFishingSpot(area_port2));
    // area_cave1 is no fishing area in this table, so the rule that keeps the master's own area
    // adds nothing. With no spot left, the full list is returned instead of an empty one.
    MoveTo(*master, area_cave1);
    EXPECT_EQ(AreaData::GetFishingSpotAreas(master.get()), all) << "none left: every fishing area";
}

} // namespace
} // namespace kingdom::area_data_test
