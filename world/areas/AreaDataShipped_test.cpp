// Consistency of the shipped area table and link lines: every area has a row, links are symmetric and known, and the kingdom has the places its rules expect.
#include "world/areas/AreaData.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom::area_data_shipped_test {
namespace {

using Type = AreaData::AreaType;
using A = AreaName;

// The built-in resources as shipped, read through the game's loader.
class ShippedAreas : public ::testing::Test {
protected:
    // The language is set before the two resets because the area table is built on the first query
    // and keeps the language it was built in. Dropping both tables here makes this test read the
    // shipped resources instead of rows cached by an earlier one.
    void SetUp() override
    {
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        LanguageSettings::SetCurrentLanguage(Languages::English);
        AreaData::Reset();
        LinkAreaData::Reset();
    }
    void TearDown() override
    {
        AreaData::Reset();
        LinkAreaData::Reset();
        // The language test ends in Japanese, so English is put back for whatever runs next.
        LanguageSettings::SetCurrentLanguage(Languages::English);
        EnumUtility::ResetErrorForTests();
    }
    static std::string name(AreaName area) { return std::string(EnumUtility::GetName(area)); }
    // Being a member, the runtime is constructed before SetUp creates the game object and is
    // destroyed only after TearDown has run.
    engine::Runtime runtime;
};

TEST_F(ShippedAreas, EveryAreaHasARowInEveryLanguage)
{
    for (Languages language : {Languages::English, Languages::Japanese}) {
        LanguageSettings::SetCurrentLanguage(language);
        // Changing the language does not rebuild a table. Without this reset the Japanese pass
        // would check the English rows a second time.
        AreaData::Reset();
        const AreaData::AreaTable* table = AreaData::allAreaInfo();
        ASSERT_NE(table, nullptr) << "AreaData" << LanguageSettings::ResourceFooter() << " does not build";
        EXPECT_FALSE(EnumUtility::IsEnumError()) << "AreaData" << LanguageSettings::ResourceFooter() << ": "
                                                 << EnumUtility::ErrorEnum();
        // A key that matches no area is filed under 0, the value of unknown, so one misspelt row
        // name in the resource shows up as an entry here.
        EXPECT_EQ(table->count(0), 0u) << "a row names no area";
        // The loop walks the enum and not the table, so an area that was left out of the resource
        // is found instead of being passed over.
        for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
            const auto area = static_cast<AreaName>(item.value);
            if (area == A::unknown) {
                continue;
            }
            const AreaData::areaInfo row = AreaData::getAreaInfo(area);
            EXPECT_TRUE(row.IsExist()) << item.name << " has no row in AreaData" << LanguageSettings::ResourceFooter();
            // Name is optional and stays unset when the key is missing or its text is empty, so it
            // is tested before it is dereferenced.
            EXPECT_TRUE(row.Name && !row.Name->empty()) << item.name << ": no name";
            EXPECT_EQ(row.Scene, item.name) << item.name << ": the scene is named after the area";
            EXPECT_NE(row.Weather, AreaData::WeatherZone::Unknown) << item.name << ": no weather zone";
            // The rule runs one way: a row with a home keyword needs a home or tavern map, while a
            // home map without a keyword is accepted.
            if (row.Keyword != AreaData::HomeCategory::Unknown) {
                EXPECT_TRUE(row.Map == AreaData::MapType::MyHome || row.Map == AreaData::MapType::Tavern)
                    << item.name << ": a house without a home map";
            }
        }
    }
}

TEST_F(ShippedAreas, LinksAreSymmetricKnownAndShort)
{
    const LinkAreaData::Registry& routers = LinkAreaData::Routers();
    // An empty registry would let the loop below pass without checking anything, so it ends the
    // test here.
    ASSERT_FALSE(routers.empty()) << "LinkArea is missing";
    for (const auto& [area, router] : routers) {
        EXPECT_NE(area, A::unknown) << "LinkArea: a line names no area";
        EXPECT_TRUE(AreaData::getAreaInfo(area).IsExist()) << "LinkArea: " << name(area) << " has no row";
        EXPECT_LE(router.Adjoin().size(), LinkAreaData::MaxAdjoin) << name(area);
        EXPECT_FALSE(router.Adjoin().empty()) << name(area);
        // The set is new for each line, because a neighbour may appear on many lines but only once
        // on each. insert reports false in second when the area was already there.
        std::set<AreaName> seen;
        for (AreaName link : router.Adjoin()) {
            EXPECT_NE(link, A::unknown) << "LinkArea: " << name(area) << " names an unknown neighbour";
            EXPECT_NE(link, area) << name(area) << " links to itself";
            EXPECT_TRUE(seen.insert(link).second) << name(area) << " names " << name(link) << " twice";
            // An area without a line answers null. The assertion stops the test before the pointer
            // is used, so the lines after the first such neighbour are not looked at.
            const std::vector<AreaName>* back = LinkAreaData::GetAdjoin(link);
            ASSERT_NE(back, nullptr) << "LinkArea: " << name(link) << " (a neighbour of " << name(area)
                                     << ") has no line";
            // If the line of area_port1 named area_port2, the line of area_port2 would have to
            // name area_port1, or a walker could go one way and not return.
            EXPECT_NE(std::find(back->begin(), back->end(), area), back->end())
                << "LinkArea: " << name(area) << " -> " << name(link) << " is not listed back";
        }
    }
}

TEST_F(ShippedAreas, TheKingdomHasThePlacesItsRulesExpect)
{
    int32_t housesToBuy = 0;
    for (AreaName house : AreaData::HomeAreas()) {
        // A row without a price keeps DefaultPrice, so comparing below it counts only houses that
        // were given a lower price of their own. The keyword is required as well.
        if (AreaData::getAreaInfo(house).Price < AreaData::DefaultPrice &&
            AreaData::GetHomeKeyword(house) != AreaData::HomeCategory::Unknown) {
            ++housesToBuy;
        }
    }
    EXPECT_GE(housesToBuy, 8);
    EXPECT_GE(AreaData::TravelerHomes().size(), 2u);
    EXPECT_GE(AreaData::StrikerHomes().size(), 2u);
    // Farms are compared exactly, unlike the minimums above: a farm area added or removed must go
    // together with a change of FarmBlockNum.
    EXPECT_EQ(AreaData::Farms().size(), static_cast<size_t>(AreaData::FarmBlockNum));
    EXPECT_FALSE(AreaData::KnightHomes().empty());
    EXPECT_FALSE(AreaData::GunnerHomes().empty());
    EXPECT_FALSE(AreaData::FarmersHomes().empty());
    EXPECT_FALSE(AreaData::LadaRanch().empty());
    EXPECT_FALSE(AreaData::RendezvousAreas().empty());
    EXPECT_FALSE(AreaData::findAreas(Type::Port).empty());
    EXPECT_EQ(AreaData::GetAreaType(A::area_port1), Type::Port) << "newcomers land at area_port1";
    // These getters each answer a single area, and unknown is what they give when no row fits.
    for (AreaName single :
         {AreaData::KingHomes(), AreaData::MikoHomes(), AreaData::PriestHomes(), AreaData::ThermaeArea(),
          AreaData::LadaHouse(), AreaData::CraftCheeseArea(), AreaData::CraftKnightArea(), AreaData::CraftStrikerArea(),
          AreaData::CraftGunnerArea(), AreaData::AtriumGardenArea(), AreaData::GreenHouseArea(), AreaData::OrchardArea(),
          AreaData::PubArea(), AreaData::MarketArea(), AreaData::ImportShopArea(), AreaData::Stadium2Area(),
          AreaData::SocietyHallArea(), AreaData::ParliamentArea(), AreaData::KnightLeaderHomes(),
          AreaData::GunnerLeaderHomes()}) {
        EXPECT_NE(single, A::unknown);
    }
    EXPECT_EQ(AreaData::KingHomes(), A::area_kinghome);
    EXPECT_FALSE(AreaData::MofuAreas().empty());
    EXPECT_FALSE(AreaData::MineAreas().empty());
    EXPECT_FALSE(AreaData::HerbAreas().empty());
    EXPECT_FALSE(AreaData::FishingAreas().empty());
    EXPECT_FALSE(AreaData::PlantAreas().empty());
    EXPECT_FALSE(AreaData::RiverCollectAreas().empty());
    EXPECT_FALSE(AreaData::DeliveryAreas().empty());
    EXPECT_FALSE(AreaData::FindDateSpotAreas().empty());
    EXPECT_TRUE(AreaData::IsInside(A::area_kinghome));
    EXPECT_TRUE(AreaData::IsOutsideBGM(A::area_castlestreet));
    EXPECT_TRUE(AreaData::IsCanNotEnterNPCArea(A::area_yomi));
    // ImuHomes is a fixed list in the code and does not come from the table, so nothing but this
    // check ties its members to rows.
    for (AreaName imuHome : AreaData::ImuHomes) {
        EXPECT_TRUE(AreaData::getAreaInfo(imuHome).IsExist()) << name(imuHome);
    }
}

TEST_F(ShippedAreas, EveryLinkedPlaceIsReachableAndDungeonsHaveTheirAccessAreas)
{
    for (const auto& [area, router] : LinkAreaData::Routers()) {
        // The start itself may be at distance 0, hence the bound -1 for area_port1. Each other
        // area must have a distance above 0.
        EXPECT_GT(LinkAreaData::getDistance(A::area_port1, area), area == A::area_port1 ? -1 : 0)
            << name(area) << " cannot be reached from the port";
    }
    for (AreaName dungeon : AreaData::DungeonAreas()) {
        if (AreaData::IsPremiumArea(dungeon)) {
            continue;
        }
        const std::vector<AreaName>* links = LinkAreaData::GetAdjoin(dungeon);
        ASSERT_NE(links, nullptr) << name(dungeon) << " is not linked";
        const bool fromAccess = std::any_of(links->begin(), links->end(), [](AreaName link) {
            const Type type = AreaData::GetAreaType(link);
            // The comparison depends on the declaration order of AreaType: a type inserted between
            // AccessDungeon and AccessDungeon3_m would count as an access area too. One fitting
            // neighbour is enough.
            return (type >= Type::AccessDungeon && type <= Type::AccessDungeon3_m) || AreaData::IsOutsideOption(link);
        });
        EXPECT_TRUE(fromAccess) << name(dungeon) << " is entered from no outdoor access area";
    }
    // Every house a citizen can be given is linked, so that citizens can walk home.
    for (AreaName house : AreaData::HomeAreas()) {
        // Only the presence of a line is checked here; that the areas with lines can be reached
        // from the port is the business of the first loop.
        EXPECT_NE(LinkAreaData::GetAdjoin(house), nullptr) << name(house);
    }
}

} // namespace
} // namespace kingdom::area_data_shipped_test
